// Building the consent pop-up.
#include "scenes/ConsentPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "scenes/InitLayout.h"
#include "settings/AgreeTermsPrivacy.h"
#include "settings/AudioManager.h"
#include "state/Popups.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;

namespace {

using namespace InitLayout;

// Builds the consent pop-up: a dimming backdrop, a card with a title, two rows that each have a
// tick box and a read button, and one button to agree to all. Build adds the AgreeTermsPrivacy
// component before the buttons, because their handlers capture a reference to it. Row returns the
// parts of a row, and Build passes them to the component at the end, so that it can write the
// texts and change the ticks.
constexpr Vec2 kBackdropSize{3400, 3400};  // covers any screen around the shown panel, not the parked one
constexpr Color kBackdrop{0, 0, 0, 0.4f};
constexpr float kBoxSize = 84;
constexpr float kFrameWidth = 6;
constexpr Vec2 kReadSize{170, 96};

struct ConsentRow {
    GameObject* button;  // the box and its text: a tap anywhere on it ticks
    GameObject* check;
    GameObject* text;
    GameObject* read;
    GameObject* readLabel;
};

// The name becomes part of the object names, so "Terms" gives ButtonTerms, CheckTerms and
// ReadTerms. Both handlers are taken by value and moved into their buttons.
ConsentRow Row(Engine& engine, GameObject& panel, const ThemePalette& theme, const std::string& name, float y,
               std::function<void()> toggle, std::function<void()> read) {
    ConsentRow row;
    // Splits the row between the tick area and the read button with a gap of 30. For a row width
    // of 800 the tick area is 600 wide, from -400 to 200, and the read button runs from 230 to
    // 400.
    const float tickWidth = kConsentRowWidth - kReadSize.x - 30;
    row.button = &UiBuilder::ButtonObject(
        engine, "Button" + name, panel,
        {.position = {-kConsentRowWidth / 2 + tickWidth / 2, y}, .size = {tickWidth, kConsentRowHeight}},
        {.face = {.color = Colors::Clear}, .sound = AudioManager::ButtonSound}, std::move(toggle));
    // A ring round the box, so an empty box stands out on the card in both themes.
    UiBuilder::ImageObject(engine, "CheckFrame" + name, *row.button,
                           {.anchor = {0, 0.5f},
                            .position = {kBoxSize / 2 + 10, 0},
                            .size = {kBoxSize + 2 * kFrameWidth, kBoxSize + 2 * kFrameWidth}},
                           {.shape = ShapeKind::RoundedRect, .color = theme.caption, .cornerRadius = 18 + kFrameWidth});
    // The frame is a filled shape 6 larger on each side, so the box must come after it to cover
    // its middle. Measured from the button's left edge, the box spans 10 to 94 and the frame 4 to
    // 100.
    row.check =
        &UiBuilder::ImageObject(engine, "Check" + name, *row.button,
                                {.anchor = {0, 0.5f}, .position = {kBoxSize / 2 + 10, 0}, .size = {kBoxSize, kBoxSize}},
                                {.shape = ShapeKind::RoundedRect, .color = theme.buttonFill, .cornerRadius = 18});
    UiBuilder::TextObject(engine, "Tick", *row.check, {.position = {0, 2}, .size = {kBoxSize, kBoxSize}},
                          Sign{"\u2713"}, {.fontSize = 64, .color = Colors::White, .bold = true})
        .SetActive(false);
    // Leaves 20 between box and text and 10 at the right end. In a tick area 600 wide the text is
    // 476 wide and spans 114 to 590.
    const float textWidth = tickWidth - kBoxSize - 40;
    row.text = &UiBuilder::TextObject(
        engine, "Agree" + name + "Text", *row.button,
        {.anchor = {0, 0.5f}, .position = {kBoxSize + 30 + textWidth / 2, 0}, .size = {textWidth, 110}}, Sign{""},
        {.fontSize = 44, .color = theme.panelText, .alignment = TextAlign::Left});
    row.read = &UiBuilder::ButtonObject(
        engine, "Read" + name, panel, {.position = {kConsentRowWidth / 2 - kReadSize.x / 2, y}, .size = kReadSize},
        {.face = {.shape = ShapeKind::RoundedRect, .color = theme.buttonFill, .cornerRadius = kReadSize.y / 2},
         .label = Sign{" "},  // AgreeTermsPrivacy writes it in the system language
         .text = {.fontSize = 42, .color = theme.buttonGlyph, .bold = true}},
        std::move(read));
    // Takes the label to be the button's first child. Calling front() on an empty list is
    // undefined, so the button must keep a label, and nothing may be put before it.
    row.readLabel = row.read->Children().front();
    return row;
}

}  // namespace

GameObject& ConsentPanel::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                SceneChange changeScene) {
    GameObject& panel = UiBuilder::Object(engine, kName, canvas, {.size = kConsentCardSize});
    Popups::Place(PopupId::AgreeTermsPrivacy, &panel);
    // The title behind stays untouched while the pop-up is up.
    UiBuilder::ImageObject(engine, "ConsentBackdrop", panel, {.size = kBackdropSize},
                           {.color = kBackdrop, .catchesTouches = true});
    UiBuilder::ImageObject(
        engine, "ConsentCard", panel, {.position = kConsentCardPosition, .size = kConsentCardSize},
        {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 48, .catchesTouches = true});
    AgreeTermsPrivacy& consent = panel.AddComponent<AgreeTermsPrivacy>();
    // Matches how Row builds the box, in the same colour and with the tick inactive, so a box that
    // was never tapped looks like one that was unticked.
    consent.CheckOff = {theme.buttonFill, false};
    consent.CheckOn = {theme.accent, true};
    consent.changeScene = std::move(changeScene);

    consent.TitleText = &UiBuilder::TextObject(engine, "ConsentTitle", panel,
                                               {.position = {0, kConsentTitleY}, .size = {kConsentRowWidth, 100}},
                                               Sign{" "},  // AgreeTermsPrivacy writes it in the system language
                                               {.fontSize = 60, .color = theme.panelText, .bold = true});
    const ConsentRow terms = Row(
        engine, panel, theme, "Terms", kTermsRowY, [&consent] { consent.TermsOfUse(); },
        [&consent] { consent.SeeAllTermsOfUse(); });
    const ConsentRow privacy = Row(
        engine, panel, theme, "Privacy", kPrivacyRowY, [&consent] { consent.PrivacyPolicy(); },
        [&consent] { consent.SeeAllPrivacyPolicy(); });
    GameObject& agreeAll = UiBuilder::ButtonObject(
        engine, "AgreeAll", panel, {.position = kAgreeAllPosition, .size = kAgreeAllSize},
        {.face = {.shape = ShapeKind::RoundedRect, .color = theme.accent, .cornerRadius = kAgreeAllSize.y / 2},
         .label = Sign{" "},  // AgreeTermsPrivacy writes it in the system language
         .text = {.fontSize = 64, .color = Colors::White, .bold = true},
         .sound = AudioManager::ButtonSound},
        [&consent] { consent.AgreeAll(); });

    // Row's result is a local struct of pointers, so the component gets the objects themselves and
    // nothing refers to the struct after Build returns.
    consent.CheckTerms = terms.check;
    consent.CheckPrivacy = privacy.check;
    consent.ButtonTerms = terms.button;
    consent.ButtonPrivacy = privacy.button;
    consent.AgreeTermsText = terms.text;
    consent.AgreePrivacyPolicyText = privacy.text;
    consent.ShowTermsText = terms.readLabel;
    consent.ShowPrivacyPolicyText = privacy.readLabel;
    // The label is again found as the first child, so the same rule holds here as for the read
    // buttons.
    consent.AgreeAllText = agreeAll.Children().front();
    return panel;
}

}  // namespace ryn
