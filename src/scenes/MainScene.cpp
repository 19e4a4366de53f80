// Building the main menu.
#include "scenes/MainScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/AdManager.h"
#include "economy/RewardAdController.h"
#include "engine/Animation.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/ScreenCover.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "flow/AndroidBackButtonCtrl.h"
#include "flow/BackKeyRules.h"
#include "flow/MainController.h"
#include "routing/FadeOut.h"
#include "scenes/BonusPopups.h"
#include "scenes/ExitDialogPanel.h"
#include "scenes/MenuClips.h"
#include "scenes/SceneFrame.h"
#include "scenes/SettingsPanel.h"
#include "scenes/ThemePainter.h"
#include "scenes/TitleArt.h"
#include "settings/AudioManager.h"
#include "settings/ExitDialogColor.h"
#include "settings/LanguageController.h"
#include "settings/SettingsController.h"
#include "state/GameLinks.h"
#include "state/SceneNames.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

namespace {

constexpr float kWideButtonWidth = 640;
constexpr float kWideFont = 64;
constexpr float kRoundButton = 150;
constexpr float kRoundSpacing = 235;
// Wider than the spacing, so the longest caption ("Achievements") keeps the size of the others; its
// neighbours are short.
constexpr Vec2 kCaptionSize{300, 56};
constexpr Vec2 kBackdropSize{4000, 6000};
constexpr Color kBackdrop{0, 0, 0, 0.45f};
// The menu stands on the plain white or black, as the title before it and the fade between them.
constexpr ThemePalette::Role kMenuBackground = &ThemePalette::plainBackground;

struct RoundLook {
    const char* name;
    const char* glyph;
    const char* caption;  // string-table key
    UiBuilder::ClickSound sound;
    void (MainController::*action)();  // null: the settings button
};

void RoundButton(Engine& engine, GameObject& canvas, const ThemePalette& theme, const RoundLook& look, Vec2 at,
                 std::function<void()> action, ThemePainter& painter) {
    GameObject& button = UiBuilder::ButtonObject(
        engine, look.name, canvas, {.position = at, .size = {kRoundButton, kRoundButton}},
        {.face = {.shape = ShapeKind::Circle, .color = theme.buttonFill}, .sound = look.sound}, std::move(action));
    GameObject& glyph = UiBuilder::TextObject(
        engine, std::string(look.name) + "Glyph", button, {.position = {0, 3}, .size = {kRoundButton, kRoundButton}},
        Sign{look.glyph}, {.fontSize = 70, .color = theme.buttonGlyph, .bold = true});
    GameObject& caption = UiBuilder::TextObject(engine, std::string(look.name) + "Caption", canvas,
                                                {.position = {at.x, at.y - 110}, .size = kCaptionSize},
                                                Words{look.caption}, {.fontSize = 36, .color = theme.caption});
    painter.Follow(button, &ThemePalette::buttonFill);
    painter.Follow(glyph, &ThemePalette::buttonGlyph);
    painter.Follow(caption, &ThemePalette::caption);
}

// The saved-game picker and Rate have no click (the picker's screen and the store page answer the
// tap); the settings controller plays its own, so its button is silent too.
void RoundButtons(Engine& engine, GameObject& canvas, const ThemePalette& theme, MainController& menu,
                  const std::function<void()>& openSettings, ThemePainter& painter) {
    const RoundLook rows[2][4] = {
        {{"Ranking", "\u265B", "Ranking", AudioManager::ButtonSound, &MainController::Ranking},
         {"Achievement", "\u2605", "Achievements", AudioManager::ButtonSound, &MainController::Achievement},
         {"Sync", "\u21C5", "Sync", AudioManager::ButtonSound, &MainController::Sync},
         {"SyncUI", "\u2601", "SavedGames", nullptr, &MainController::SyncUI}},
        {{"Rate", "\u2665", "Rate", nullptr, &MainController::Rate},
         {"Capture", "\u25C9", "Capture", AudioManager::ButtonSound, &MainController::Capture},
         {"Facebook", "\u2302", "MakerPage", AudioManager::ButtonSound, &MainController::Facebook},
         {"SettingsButton", "\u2699", "Settings", nullptr, nullptr}}};
    const float rowY[2] = {-470, -730};
    for (int r = 0; r < 2; ++r) {
        const int count = rows[r][3].name ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            const float x = (static_cast<float>(i) - (count - 1) / 2.0f) * kRoundSpacing;
            const RoundLook& look = rows[r][i];
            std::function<void()> action = openSettings;
            if (look.action) action = [&menu, member = look.action] { (menu.*member)(); };
            RoundButton(engine, canvas, theme, look, {x, rowY[r]}, std::move(action), painter);
        }
    }
}

// A hidden overlay: a dimmed backdrop that holds touches and a card, behind a canvas group. While
// shown it takes the back key, which runs `onBack` (nothing when empty).
CanvasGroup& Overlay(Engine& engine, GameObject& canvas, const ThemePalette& theme, const char* name, Vec2 cardSize,
                     GameObject*& card, std::function<void()> onBack = {}) {
    GameObject& overlay = UiBuilder::Filling(engine, name, canvas);
    overlay.AddComponent<ScreenCover>().onBack = std::move(onBack);
    CanvasGroup& group = overlay.AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    UiBuilder::ImageObject(engine, std::string(name) + "Backdrop", overlay, {.size = kBackdropSize},
                           {.color = kBackdrop, .catchesTouches = true});
    card = &UiBuilder::ImageObject(
        engine, std::string(name) + "Card", overlay, {.size = cardSize},
        {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 48, .catchesTouches = true});
    return group;
}

CanvasGroup& LoadingOverlay(Engine& engine, GameObject& canvas, const ThemePalette& theme, ThemePainter& painter) {
    GameObject* card = nullptr;
    CanvasGroup& group = Overlay(engine, canvas, theme, "Loading", {640, 240}, card);  // the back key is held
    GameObject& text = UiBuilder::TextObject(engine, "LoadingText", *card, {.size = {600, 120}}, Words{"Loading"},
                                             {.fontSize = 60, .color = theme.panelText, .bold = true});
    painter.Follow(*card, &ThemePalette::panel);
    painter.Follow(text, &ThemePalette::panelText);
    return group;
}

struct NoticeLook {
    const char* name;
    const char* key;  // its text's string-table key
};

// A notice over the menu: a text and an OK button that hides it again, as the back key does.
CanvasGroup& Notice(Engine& engine, GameObject& canvas, const ThemePalette& theme, ThemePainter& painter,
                    const NoticeLook& look, std::function<void()> ok) {
    GameObject* card = nullptr;
    CanvasGroup& group = Overlay(engine, canvas, theme, look.name, {880, 520}, card, ok);
    GameObject& text = UiBuilder::TextObject(engine, std::string(look.name) + "Text", *card,
                                             {.position = {0, 70}, .size = {780, 260}}, Words{look.key},
                                             {.fontSize = 48, .color = theme.panelText});
    painter.Follow(*card, &ThemePalette::panel);
    painter.Follow(text, &ThemePalette::panelText);
    UiBuilder::PillButton(engine, std::string(look.name) + "OK", *card, {.position = {0, -150}, .size = {360, 130}},
                          {.fill = theme.accent, .label = Words{"OK"}, .sound = AudioManager::ButtonSound},
                          std::move(ok));
    return group;
}

Animation& ZelGlow(Engine& engine, GameObject& canvas, const ThemePalette& theme, float y, Vec2 button) {
    GameObject& glow = UiBuilder::ImageObject(
        engine, "ZelHighlight", canvas, {.position = {0, y}, .size = {button.x + 60, button.y + 60}},
        {.shape = ShapeKind::RoundedRect, .color = WithAlpha(theme.accent, 0), .cornerRadius = button.y / 2 + 30});
    Animation& animation = glow.AddComponent<Animation>();
    animation.AddClip(MenuClips::Glow("Glow", 0.8f, 1.4f));
    animation.defaultClip = "Glow";
    return animation;
}

// Where the wide buttons stand: Play and the block mode alone, or under Continue once a level was played.
struct WideColumn {
    float continueY = 0;
    float playY = 60;
    float zelY = -115;
};
constexpr WideColumn kTwoButtons{};
constexpr WideColumn kThreeButtons{.continueY = 100, .playY = -35, .zelY = -170};
constexpr float kTwoButtonHeight = 150;
constexpr float kColumnButtonHeight = 120;  // three in a column need a little less height each

// Continue: its label, naming the level it opens, is the menu's to write.
void ContinueButton(Engine& engine, GameObject& canvas, const ThemePalette& theme, MainController& menu,
                    ThemePainter& painter, float y) {
    GameObject& button = UiBuilder::PillButton(engine, "Continue", canvas,
                                               {.position = {0, y}, .size = {kWideButtonWidth, kColumnButtonHeight}},
                                               {.fill = theme.accent,
                                                .label = Words{MainController::kContinueKey},
                                                .fontSize = kWideFont,
                                                .sound = AudioManager::ButtonSound},
                                               [&menu] { menu.Continue(); });
    painter.Follow(button, &ThemePalette::accent);
    menu.ContinueLabel = button.Children().front()->GetComponent<Text>();
}

// The title and its caption, then Continue when a level was played, Play and the block-mode button
// with its invitation glow.
void TitleAndPlay(Engine& engine, GameObject& canvas, const ThemePalette& theme, MainController& menu,
                  ThemePainter& painter) {
    GameObject& art = TitleArt::Build(engine, canvas, "TitleArt", {0, 560}, 0.9f, theme.plainText, "Title");
    painter.Follow(*art.Children().front(), &ThemePalette::plainText);
    painter.Follow(UiBuilder::TextObject(engine, "Caption", canvas, {.position = {0, 230}, .size = {900, 80}},
                                         Words{"ShareCaption"}, {.fontSize = 50, .color = theme.caption}),
                   &ThemePalette::caption);
    const bool offered = MainController::ContinueOffered();
    const WideColumn column = offered ? kThreeButtons : kTwoButtons;
    const Vec2 wide{kWideButtonWidth, offered ? kColumnButtonHeight : kTwoButtonHeight};
    if (offered) ContinueButton(engine, canvas, theme, menu, painter, column.continueY);
    // Continue leads where the player was, so Play steps back from the accent colour beside it.
    const Color playFill = offered ? theme.buttonFill : theme.accent;
    const Color playInk = offered ? theme.buttonGlyph : Colors::White;
    GameObject& play = UiBuilder::PillButton(engine, "Play", canvas, {.position = {0, column.playY}, .size = wide},
                                             {.fill = playFill,
                                              .label = Words{"Play"},
                                              .ink = playInk,
                                              .fontSize = kWideFont,
                                              .sound = AudioManager::ButtonSound},
                                             [&menu] { menu.Play(); });
    painter.Follow(play, offered ? &ThemePalette::buttonFill : &ThemePalette::accent);
    if (offered) painter.Follow(*play.Children().front(), &ThemePalette::buttonGlyph);
    menu.ZelHighlight = &ZelGlow(engine, canvas, theme, column.zelY, wide);
    GameObject& zel = UiBuilder::PillButton(engine, "Zel", canvas, {.position = {0, column.zelY}, .size = wide},
                                            {.fill = theme.buttonFill,
                                             .label = Words{"BlockMode"},
                                             .ink = theme.buttonGlyph,
                                             .fontSize = kWideFont,
                                             .sound = AudioManager::ButtonSound},
                                            [&menu] { menu.Zel(); });
    painter.Follow(zel, &ThemePalette::buttonFill);
    painter.Follow(*zel.Children().front(), &ThemePalette::buttonGlyph);
}

// The smaller pills in a row between the modes and the round buttons: the daily puzzle with its
// calendar, the statistics page and the level editor.
struct SmallPill {
    const char* name;
    UiBuilder::Label label;
    float width;
    const char* scene;
};

constexpr float kSmallRowY = -305;
constexpr float kSmallPillHeight = 100;
constexpr float kSmallPillGap = 20;

void SmallPills(Engine& engine, GameObject& canvas, const ThemePalette& theme, ThemePainter& painter) {
    const std::vector<SmallPill> pills{{"Daily", Words{"Daily"}, 330, SceneNames::Daily},
                                       {"DailyCalendarButton", Sign{"\u25A6"}, 100, SceneNames::DailyCalendar},
                                       {"StatisticsButton", Words{"Statistics"}, 260, SceneNames::Statistics},
                                       {"EditorButton", Words{"Editor"}, 200, SceneNames::Editor}};
    float width = kSmallPillGap * static_cast<float>(pills.size() - 1);
    for (const SmallPill& pill : pills) width += pill.width;
    float x = -width / 2;
    for (const SmallPill& pill : pills) {
        GameObject& b = UiBuilder::PillButton(
            engine, pill.name, canvas, {.position = {x + pill.width / 2, kSmallRowY}, .size = {pill.width, kSmallPillHeight}},
            {.fill = theme.buttonFill,
             .label = pill.label,
             .ink = theme.buttonGlyph,
             .fontSize = 40,
             .sound = AudioManager::ButtonSound},
            [&engine, scene = pill.scene] { FadeOut::LoadScene(engine, scene); });
        painter.Follow(b, &ThemePalette::buttonFill);
        painter.Follow(*b.Children().front(), &ThemePalette::buttonGlyph);
        x += pill.width + kSmallPillGap;
    }
}

void Notices(Engine& engine, GameObject& canvas, const ThemePalette& theme, MainController& menu,
             ThemePainter& painter) {
    const NoticeLook signIn{"GameCenterSignInReq", "SignInRequest"};
    const NoticeLook noAnswer{"NoAnswerNotice", "ServicesNoAnswer"};
    const NoticeLook notSaving{"NotSaving", "NotSaving"};
    menu.GameCenterSignInReq = &Notice(engine, canvas, theme, painter, signIn, [&menu] { menu.GameCenterOK(); });
    menu.NoAnswerNotice = &Notice(engine, canvas, theme, painter, noAnswer, [&menu] { menu.NoAnswerOK(); });
    menu.Loading = &LoadingOverlay(engine, canvas, theme, painter);
    menu.NotSaving = &Notice(engine, canvas, theme, painter, notSaving, [&menu] { menu.NotSavingOK(); });
}

// The bonus and request pop-ups (with the menu's more-games button) and the ad controllers.
void PopupsAndAds(Engine& engine, GameObject& canvas, const ThemePalette& theme, ThemePainter& painter) {
    const BonusPopupObjects bonuses = BonusPopups::Build(engine, canvas, theme,
                                                         {.developerPage = GameLinks::DeveloperPage,
                                                          .storePage = GameLinks::StorePage,
                                                          .socialAppLink = GameLinks::SocialAppLink,
                                                          .socialWebPage = GameLinks::SocialWebPage});
    for (const auto& [object, role] : bonuses.themed) painter.Follow(*object, role);
    // The exit dialog's rectangle and the first video load before any level is played.
    GameObject& ads = engine.CreateObject("AdManager");
    ads.AddComponent<AdManager>();
    ads.AddComponent<RewardAdController>();
}

void ExitDialog(Engine& engine, GameObject& canvas, const ThemePalette& theme, AndroidBackButtonCtrl& back,
                ThemePainter& painter) {
    painter.Follow(ExitDialogPanel::Build(engine, canvas, theme, back).GetGameObject(), &ThemePalette::lightCard);
}

}  // namespace

void MainScene::Build(Engine& engine) {
    const SceneFrameObjects frame =
        SceneFrame::Build(engine, {.sceneToGo = std::string(BackKeyRules::kExit), .background = kMenuBackground});
    const ThemePalette& theme = *frame.theme;
    GameObject& canvas = *frame.canvas;
    GameObject& controller = engine.CreateObject(MainController::kObjectName);
    MainController& menu = controller.AddComponent<MainController>();
    ThemePainter& painter = controller.AddComponent<ThemePainter>();  // the settings' theme flip repaints
    painter.FollowCamera(kMenuBackground);

    TitleAndPlay(engine, canvas, theme, menu, painter);
    SmallPills(engine, canvas, theme, painter);
    // The settings panel is built last, so it lies over the menu; its button finds it then.
    auto settings = std::make_shared<SettingsController*>(nullptr);
    RoundButtons(
        engine, canvas, theme, menu,
        [settings] {
            if (*settings) (*settings)->Settings();
        },
        painter);
    PopupsAndAds(engine, canvas, theme, painter);
    // Over every button of the menu, the more-games one too; under the exit dialog. While the menu
    // waits its cover holds the back key, so the dialog does not open over the wait.
    Notices(engine, canvas, theme, menu, painter);
    ExitDialog(engine, canvas, theme, *frame.back, painter);

    const SettingsPanelObjects panels = SettingsPanel::Build(engine, canvas);
    painter.Follow(*panels.settingsCard, &ThemePalette::lightCard);
    painter.Follow(*panels.languageCard, &ThemePalette::lightCard);
    *settings = panels.settings;
    // The settings' theme flip repaints the menu while it is there.
    panels.settings->themeChanged.AddListener([menuObject = ObjectRef(&controller)] {
        if (menuObject) menuObject->GetComponent<ThemePainter>()->Repaint();
    });
    frame.back->SetPanel(PopupId::Settings, panels.settings->GetGameObject());
    frame.back->SetPanel(PopupId::Language, panels.language->GetGameObject());
}

}  // namespace ryn
