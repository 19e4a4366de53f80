// Building pop-up panels.
#include "scenes/PopupPanel.h"

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "state/PopupBackdrop.h"
#include "state/Popups.h"

namespace ryn {

namespace {

constexpr Vec2 kBackdropSize{4000, 6000};  // covers any screen shape around the shown panel
constexpr Color kBackdrop{0, 0, 0, 0.4f};
constexpr float kButtonHeight = 136;

}  // namespace

// Builds the backdrop, then the card, then the title, all as children of the panel, so each lies
// over the one before. Buttons added later with Button are children of the panel too and come in
// front of the card.
PopupPanelObjects PopupPanel::Build(Engine& engine, GameObject& canvas, PopupId id, const std::string& name,
                                    const ThemePalette& theme, const PopupPanelStyle& style) {
    GameObject& panel = UiBuilder::Object(engine, name, canvas, {.size = style.size});
    // Files the panel under its id; the same id is bound to the backdrop below, so a caller must
    // give each pop-up its own.
    Popups::Place(id, &panel);
    // Catches touches so that a tap beside the card does not reach the screen behind the pop-up.
    GameObject& backdrop = UiBuilder::ImageObject(engine, name + "Backdrop", panel, {.size = kBackdropSize},
                                                  {.color = kBackdrop, .catchesTouches = true});
    panel.AddComponent<PopupBackdrop>().Bind(id, backdrop);  // parked, it would still reach over the screen
    GameObject& card = UiBuilder::Filling(engine, name + "Card", panel);
    // `style.card` is a pointer to a ThemePalette member, so the style picks which colour the card
    // takes, not the colour itself. The card catches touches, or a tap on it would fall through to
    // the backdrop.
    UiBuilder::AddImage(
        card,
        {.shape = ShapeKind::RoundedRect, .color = theme.*style.card, .cornerRadius = 48, .catchesTouches = true});
    // Without a title key no title object is made. The title leaves 40 free on each side: a panel
    // 860 wide gets a title box of 780.
    if (!style.titleKey.empty()) {
        UiBuilder::TextObject(
            engine, name + "Title", panel,
            {.anchor = style.titleAnchor, .position = {0, style.titleY}, .size = {style.size.x - 80, 110}},
            UiBuilder::Words{style.titleKey}, {.fontSize = 70, .color = theme.panelText, .bold = true});
    }
    return {&panel, &card};
}

// `primary` switches fill and ink together, white on the accent or the glyph colour on the plain
// fill, so the label suits its button. The height is the same for all these buttons; position and
// width come from the style.
GameObject& PopupPanel::Button(Engine& engine, GameObject& panel, const std::string& name, const ThemePalette& theme,
                               const PopupButtonStyle& style, std::function<void()> action) {
    return UiBuilder::PillButton(engine, name, panel,
                                 {.position = {style.x, style.y}, .size = {style.width, kButtonHeight}},
                                 {.fill = style.primary ? theme.accent : theme.buttonFill,
                                  .label = UiBuilder::Words{style.labelKey},
                                  .ink = style.primary ? Colors::White : theme.buttonGlyph,
                                  .fontSize = 60,
                                  .sound = style.sound},
                                 std::move(action));
}

}  // namespace ryn
