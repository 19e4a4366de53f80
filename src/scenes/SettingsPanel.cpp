// Building the settings and language panels.
#include "scenes/SettingsPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "routing/FadeOut.h"
#include "scenes/SettingsCard.h"
#include "settings/LanguageController.h"
#include "settings/SettingsController.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

namespace {

// Builds the settings card and the language card, each with a controller on its panel and buttons
// that call into that controller. A table of member pointers ties each settings row to its tap
// method and to the image and text references the controller holds for it. The language card takes
// its height from the number of languages. The settings card is built first so that the language
// card covers it, and the button joining the two is added last, once both controllers exist.
constexpr Vec2 kCardSize{900, 1440};
constexpr float kTitleY = 610;
constexpr float kFirstRowY = 440;
constexpr float kRowStep = 140;
constexpr Vec2 kPillSize{240, 96};
constexpr float kPillX = 280;
constexpr Vec2 kLabelPosition{-130, 0};
constexpr Vec2 kLabelSize{520, 110};
constexpr Vec2 kWideButton = SettingsCard::kWideButton;
constexpr float kWideFont = 54;
constexpr float kLanguageButtonY = -440;
constexpr float kCloseButtonY = -590;

// The two objects behind one row's pill that the settings controller refers to: the pill itself
// and its label.
struct Toggle {
    ObjectRef image, text;
};

// One row: the setting's name and its pill, which is the toggle's button.
Toggle Row(Engine& engine, GameObject& card, const std::string& name, const char* key, int row, bool outlined,
           std::function<void()> action) {
    // Row 0 stands at 440 and each further row 140 lower, so row 5, the last in the table, stands
    // at -260. A seventh row would land at -400 and run into the language button at -440.
    const float y = kFirstRowY - kRowStep * static_cast<float>(row);
    const ThemePalette& look = SettingsCard::Look();
    UiBuilder::TextObject(engine, name + "Name", card, {.position = {kLabelPosition.x, y}, .size = kLabelSize},
                          Words{key}, {.fontSize = 50, .color = look.panelText, .alignment = TextAlign::Left});
    if (outlined) {  // a white pill must still show on the white card
        // The outline is made before the pill so that it lies beneath it. It is 8 larger in both
        // directions and shows as a rim 4 wide; its radius of 52 is half its height of 104, which
        // keeps its ends parallel to the pill's.
        UiBuilder::ImageObject(engine, name + "Outline", card,
                               {.position = {kPillX, y}, .size = kPillSize + Vec2{8, 8}},
                               {.shape = ShapeKind::RoundedRect, .color = look.outline, .cornerRadius = 52});
    }
    // The pill starts in the off colour with a blank label; the real state is shown through the
    // image and text references handed to the controller.
    GameObject& pill = UiBuilder::ButtonObject(
        engine, name + "Toggle", card, {.position = {kPillX, y}, .size = kPillSize},
        {.face = {.shape = ShapeKind::RoundedRect, .color = look.toggleOff, .cornerRadius = kPillSize.y / 2},
         .label = Sign{" "},
         .text = {.fontSize = 46, .color = Colors::White, .bold = true}},
        std::move(action));
    // The label is found as the first Text under the pill. front() needs at least one, so the pill
    // must keep a label even though it starts as a single space.
    return {&pill, &pill.GetComponentsInChildren<Text>().front()->GetGameObject()};
}

// Returns the controller and hands the card back through `settingsCard`, because the language
// button is added to that card later.
SettingsController& BuildSettings(Engine& engine, GameObject& canvas, GameObject*& settingsCard) {
    const SettingsCard::Card card = SettingsCard::Make(engine, canvas, PopupId::Settings, SettingsPanel::kSettingsName,
                                                       kCardSize, "Settings", kTitleY);
    settingsCard = card.card;
    SettingsController& c = card.panel->AddComponent<SettingsController>();
    c.changeScene = [&engine](const std::string& scene) { FadeOut::LoadScene(engine, scene); };

    // One entry per row, from top to bottom: object name prefix, string table key, tap method, and
    // the two controller fields that receive the row's objects. A new setting needs all five.
    const struct {
        const char* name;
        const char* key;
        void (SettingsController::*tap)();
        ObjectRef SettingsController::*image;
        ObjectRef SettingsController::*text;
    } rows[] = {
        {"Effect", "SoundEffects", &SettingsController::Effect, &SettingsController::Effect_img,
         &SettingsController::Effect_text},
        {"BGM", "Music", &SettingsController::BGM, &SettingsController::BGM_img, &SettingsController::BGM_text},
        {"ColorBlind", "ColorBlindMode", &SettingsController::ColorBlind, &SettingsController::ColorBlind_img,
         &SettingsController::ColorBlind_text},
        {"AutoReset", "AutoReset", &SettingsController::AutoReset, &SettingsController::AutoReset_img,
         &SettingsController::AutoReset_text},
        {"Noti", "Notifications", &SettingsController::Noti, &SettingsController::Noti_img,
         &SettingsController::Noti_text},
        {"Theme", "Theme", &SettingsController::Theme, &SettingsController::Theme_img, &SettingsController::Theme_text},
    };
    int index = 0;
    for (const auto& row : rows) {
        // The theme row is recognised by its tap method, and it alone gets the outline.
        const bool theme = row.tap == &SettingsController::Theme;
        // The lambda copies the member pointer, since the table is gone once this function
        // returns, but keeps the controller by reference. The controller must therefore live as
        // long as the button.
        const Toggle toggle =
            Row(engine, *card.card, row.name, row.key, index++, theme, [&c, tap = row.tap] { (c.*tap)(); });
        c.*row.image = toggle.image;
        c.*row.text = toggle.text;
    }
    const ThemePalette& look = SettingsCard::Look();
    // The controllers these buttons call play the button sound.
    UiBuilder::PillButton(
        engine, "CloseSettings", *card.card, {.position = {0, kCloseButtonY}, .size = kWideButton},
        {.fill = look.buttonFill, .label = Words{"Close"}, .ink = look.buttonGlyph, .fontSize = kWideFont},
        [&c] { c.Close(); });
    return c;
}

// The language card is big enough to hide the settings' toggles behind it, whose ends would otherwise peek out at
// its corners.
LanguageController& BuildLanguages(Engine& engine, GameObject& canvas, GameObject*& languageCard) {
    const std::vector<LanguageInfo> languages = engine.GetLocalization().Languages();
    // Each language adds 150, the step between buttons, and 440 covers the title, Close and the
    // margins. With four languages the height is 1040: the title is at 420, the buttons run from
    // 270 down to -180, and Close is at -410. Close stays 230 below the last button for any number
    // of languages except none.
    const float height = 440 + 150 * static_cast<float>(languages.size());
    // The settings' pills end at 280 + 120 = 400 from the centre; 40 more on each side gives a
    // width of 880, enough to cover them.
    const float width = 2 * (kPillX + kPillSize.x / 2 + 40);
    const SettingsCard::Card card = SettingsCard::Make(engine, canvas, PopupId::Language, SettingsPanel::kLanguageName,
                                                       {width, height}, "Language", height / 2 - 100);
    languageCard = card.card;
    LanguageController& c = card.panel->AddComponent<LanguageController>();
    const ThemePalette& look = SettingsCard::Look();
    c.currentColor = WithAlpha(look.accent, 0.35f);  // light enough for the dark label
    // The same colour the buttons are built with below, so a button that is not the current choice
    // keeps its first look.
    c.otherColor = look.buttonFill;
    float y = height / 2 - 250;
    for (const LanguageInfo& language : languages) {
        // The language code is copied into the lambda, because the list it comes from is local to
        // this function.
        GameObject& button = UiBuilder::PillButton(
            engine, "Language_" + language.code, *card.card, {.position = {0, y}, .size = kWideButton},
            {.fill = look.buttonFill,
             .label = Sign{language.displayName},  // each language by its own name, in every language
             .ink = look.buttonGlyph,
             .fontSize = kWideFont},
            [&c, code = language.code] { c.LanguageSelect(code); });
        // Pairs each code with its button, in the order shown, so the controller can tell which
        // button belongs to which language.
        c.choices.push_back({language.code, &button});
        y -= 150;
    }
    UiBuilder::PillButton(
        engine, "CloseLanguage", *card.card, {.position = {0, -height / 2 + 110}, .size = kWideButton},
        {.fill = look.buttonFill, .label = Words{"Close"}, .ink = look.buttonGlyph, .fontSize = kWideFont},
        [&c] { c.Close(); });
    return c;
}

}  // namespace

// Fills one result from both builders. Each writes its card straight into `panels` through a
// reference and returns its controller, which is kept as a pointer.
SettingsPanelObjects SettingsPanel::Build(Engine& engine, GameObject& canvas) {
    SettingsPanelObjects panels;
    panels.settings = &BuildSettings(engine, canvas, panels.settingsCard);
    panels.language = &BuildLanguages(engine, canvas, panels.languageCard);  // after, so it lies on top
    // Opening the language panel is the language controller's; the settings controller's Language
    // would only add a second click.
    LanguageController& language = *panels.language;
    // The button stands on the settings card but calls the language controller, so it can only be
    // made after both panels.
    UiBuilder::PillButton(engine, "OpenLanguage", *panels.settingsCard,
                          {.position = {0, kLanguageButtonY}, .size = kWideButton},
                          {.fill = SettingsCard::Look().accent, .label = Words{"Language"}, .fontSize = kWideFont},
                          [&language] { language.Language(); });
    return panels;
}

}  // namespace ryn
