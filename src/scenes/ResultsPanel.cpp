// Building the results panel.
#include "scenes/ResultsPanel.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "linepuzzle/ClearController.h"
#include "linepuzzle/NativeShare.h"
#include "scenes/MarkerClips.h"
#include "scenes/PlayLayout.h"
#include "scenes/PlayTheme.h"
#include "scenes/UiBuilder.h"
#include "settings/AudioManager.h"

namespace ryn {

using namespace PlayLayout;
using UiBuilder::Center;

namespace {

constexpr Vec2 kBackdropSize{3000, 5000};  // covers any screen around the shown panel
constexpr Color kBackdrop{0, 0, 0, 0.35f};

GameObject& PanelButton(Engine& engine, GameObject& panel, const char* name, const char* label, float y, Color fill,
                        Color text) {
    GameObject& button = UiBuilder::Object(engine, name, panel, Center, {0, y}, {560, 136});
    UiBuilder::AddImage(button, ShapeKind::RoundedRect, fill, true).cornerRadius = 68;
    UiBuilder::TextObject(engine, std::string(name) + "Label", button, Center, {0, 0}, {560, 136}, label, 60, text, true)
        .GetComponent<Text>()
        ->SetLocalizationKey(label);  // the English labels are their string-table keys
    return button;
}

void Badge(Engine& engine, GameObject& panel, const PlayTheme& theme) {
    UiBuilder::ImageObject(engine, "ClearBadge", panel, Center, {0, 250}, {150, 150}, ShapeKind::Circle, theme.accent);
    UiBuilder::TextObject(engine, "ClearBadgeMark", panel, Center, {0, 254}, {150, 150}, "\u2713", 96, Colors::White,
                          true);
}

}  // namespace

GameObject& ResultsPanel::Build(Engine& engine, GameObject& canvas, const PlayTheme& theme, GameObject& sharePicture) {
    GameObject& panel = UiBuilder::Object(engine, "ClearMenu", canvas, Center, kPanelParked, kPanelSize);
    UiBuilder::ImageObject(engine, "ClearBackdrop", panel, Center, {0, 0}, kBackdropSize, ShapeKind::Rect, kBackdrop)
        .GetComponent<Image>()
        ->raycastTarget = true;  // the board behind stays untouched while the panel is up
    GameObject& card = UiBuilder::Filling(engine, "ClearCard", panel);
    UiBuilder::AddImage(card, ShapeKind::RoundedRect, theme.panel, true).cornerRadius = 48;
    Animator& animator = panel.AddComponent<Animator>();
    animator.AddClip(MarkerClips::SettleIn("SettleIn", 0.35f));
    animator.MapTrigger("Clear", "SettleIn");

    Badge(engine, panel, theme);
    UiBuilder::TextObject(engine, "ClearTitle", panel, Center, {0, 100}, {800, 100}, "Level cleared", 72,
                          theme.panelText, true)
        .GetComponent<Text>()
        ->SetLocalizationKey("LevelCleared");
    GameObject& level = UiBuilder::TextObject(engine, "ClearedLevel", panel, Center, {0, 10}, {800, 90}, "", 60,
                                              theme.accent, true);
    ClearController& results = panel.AddComponent<ClearController>();
    results.LevelLabel = &level;

    GameObject& next = PanelButton(engine, panel, "Next", "Next", -145, theme.accent, Colors::White);
    next.AddComponent<Button>().onClick.AddListener([&results] { results.Next(); });
    GameObject& share = PanelButton(engine, panel, "Share", "Share", -295, theme.buttonFill, theme.buttonGlyph);
    NativeShare& sharing = share.AddComponent<NativeShare>();
    sharing.MyImage = &sharePicture;
    share.AddComponent<Button>().onClick.AddListener([&sharing] {
        if (AudioManager::instance) AudioManager::instance->BtnEffect();
        sharing.ShareScreenshotWithText();
    });
    return panel;
}

}  // namespace ryn
