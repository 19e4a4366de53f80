// Building pop-up panels.
#include "scenes/PopupPanel.h"

#include "engine/Engine.h"
#include "scenes/PlayTheme.h"
#include "scenes/UiBuilder.h"
#include "state/PopupBackdrop.h"
#include "state/Popups.h"

namespace ryn {

namespace {

constexpr Vec2 kBackdropSize{4000, 6000};  // covers any screen shape around the shown panel
constexpr Color kBackdrop{0, 0, 0, 0.4f};
constexpr float kButtonHeight = 136;

}  // namespace

PopupPanelObjects PopupPanel::Build(Engine& engine, GameObject& canvas, PopupId id, const std::string& name,
                              const PlayTheme& theme, const PopupPanelStyle& style) {
    GameObject& panel = UiBuilder::Object(engine, name, canvas, {.size = style.size});
    Popups::Place(id, &panel);
    GameObject& backdrop = UiBuilder::ImageObject(engine, name + "Backdrop", panel, {.size = kBackdropSize},
                                                  {.color = kBackdrop, .catchesTouches = true});
    panel.AddComponent<PopupBackdrop>().Bind(id, backdrop);  // parked, it would still reach over the screen
    GameObject& card = UiBuilder::Filling(engine, name + "Card", panel);
    UiBuilder::AddImage(card, {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 48,
                               .catchesTouches = true});
    if (!style.title.empty()) {
        UiBuilder::TextObject(engine, name + "Title", panel, {.position = {0, style.titleY}, .size = {style.size.x - 80, 110}},
                              style.title,
                              {.fontSize = 70,
                               .color = theme.panelText,
                               .bold = true,
                               .key = style.titleKey.empty() ? style.title : style.titleKey});
    }
    return {&panel, &card};
}

GameObject& PopupPanel::Button(Engine& engine, GameObject& panel, const std::string& name, const PlayTheme& theme,
                               const PopupButtonStyle& style, std::function<void()> action) {
    return UiBuilder::ButtonObject(
        engine, name, panel, {.position = {style.x, style.y}, .size = {style.width, kButtonHeight}},
        {.face = {.shape = ShapeKind::RoundedRect,
                  .color = style.primary ? theme.accent : theme.buttonFill,
                  .cornerRadius = kButtonHeight / 2},
         .label = style.label,
         .text = {.fontSize = 60,
                  .color = style.primary ? Colors::White : theme.buttonGlyph,
                  .bold = true,
                  .key = style.label},
         .sound = style.sound},
        std::move(action));
}

}  // namespace ryn
