// Building the results panel.
#include "scenes/ResultsPanel.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "linepuzzle/ClearController.h"
#include "linepuzzle/NativeShare.h"
#include "scenes/MarkerClips.h"
#include "scenes/PlayLayout.h"
#include "scenes/PlayTheme.h"
#include "scenes/UiBuilder.h"

namespace ryn {

using namespace PlayLayout;

namespace {

constexpr Vec2 kBackdropSize{3000, 5000};  // covers any screen around the shown panel
constexpr Color kBackdrop{0, 0, 0, 0.35f};

GameObject& PanelButton(Engine& engine, GameObject& panel, const char* name, const char* label, float y, Color fill,
                        Color text, std::function<void()> action) {
    // The English labels are their string-table keys.
    return UiBuilder::ButtonObject(
        engine, name, panel, {.position = {0, y}, .size = {560, 136}},
        {.face = {.shape = ShapeKind::RoundedRect, .color = fill, .cornerRadius = 68},
         .label = label,
         .text = {.fontSize = 60, .color = text, .bold = true, .key = label}},
        std::move(action));
}

void Badge(Engine& engine, GameObject& panel, const PlayTheme& theme) {
    UiBuilder::ImageObject(engine, "ClearBadge", panel, {.position = {0, 250}, .size = {150, 150}},
                           {.shape = ShapeKind::Circle, .color = theme.accent});
    UiBuilder::TextObject(engine, "ClearBadgeMark", panel, {.position = {0, 254}, .size = {150, 150}}, "\u2713",
                          {.fontSize = 96, .color = Colors::White, .bold = true});
}

}  // namespace

GameObject& ResultsPanel::Build(Engine& engine, GameObject& canvas, const PlayTheme& theme, GameObject& sharePicture) {
    GameObject& panel = UiBuilder::Object(engine, "ClearMenu", canvas, {.position = kPanelParked, .size = kPanelSize});
    // The backdrop keeps the board behind untouched while the panel is up.
    UiBuilder::ImageObject(engine, "ClearBackdrop", panel, {.size = kBackdropSize},
                           {.color = kBackdrop, .catchesTouches = true});
    GameObject& card = UiBuilder::Filling(engine, "ClearCard", panel);
    UiBuilder::AddImage(card, {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 48,
                               .catchesTouches = true});
    Animator& animator = panel.AddComponent<Animator>();
    animator.AddClip(MarkerClips::SettleIn("SettleIn", 0.35f));
    animator.MapTrigger("Clear", "SettleIn");

    Badge(engine, panel, theme);
    UiBuilder::TextObject(engine, "ClearTitle", panel, {.position = {0, 100}, .size = {800, 100}}, "Level cleared",
                          {.fontSize = 72, .color = theme.panelText, .bold = true, .key = "LevelCleared"});
    GameObject& level = UiBuilder::TextObject(engine, "ClearedLevel", panel, {.position = {0, 10}, .size = {800, 90}},
                                              "", {.fontSize = 60, .color = theme.accent, .bold = true});
    ClearController& results = panel.AddComponent<ClearController>();
    results.LevelLabel = &level;

    PanelButton(engine, panel, "Next", "Next", -145, theme.accent, Colors::White, [&results] { results.Next(); });
    GameObject& share = PanelButton(engine, panel, "Share", "Share", -295, theme.buttonFill, theme.buttonGlyph, {});
    NativeShare& sharing = share.AddComponent<NativeShare>();
    sharing.MyImage = &sharePicture;
    share.GetComponent<Button>()->onClick.AddListener([&sharing] { sharing.ShareScreenshotWithText(); });
    return panel;
}

}  // namespace ryn
