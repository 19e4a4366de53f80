// Building the settings cards.
#include "scenes/SettingsCard.h"

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "state/PopupBackdrop.h"
#include "state/Popups.h"
#include "state/ThemePalette.h"

namespace ryn::SettingsCard {

using UiBuilder::Words;

namespace {

// Makes the common base of the settings pop-ups: a panel registered with the pop-up table, a large
// touch-catching backdrop inside it, and a rounded card with a title. Callers put their controller
// on the returned panel and their controls on the returned card, so moving the panel moves
// everything together.
constexpr Vec2 kBackdropSize{8000, 8000};  // covers any screen shape around the shown panel
constexpr Color kBackdrop{0, 0, 0, 0.45f};

}  // namespace

const ThemePalette& Look() { return ThemePalette::For(THEME::WHITE); }

Card Make(Engine& engine, GameObject& canvas, PopupId id, const char* name, Vec2 size, const char* titleKey,
          float titleY) {
    GameObject& panel = UiBuilder::Object(engine, name, canvas, {.size = size});
    Popups::Place(id, &panel);
    // The backdrop is made before the card, so it lies beneath it. It is a child of the panel and
    // therefore comes and goes with it.
    GameObject& shade = UiBuilder::ImageObject(engine, std::string(name) + "Backdrop", panel, {.size = kBackdropSize},
                                               {.color = kBackdrop, .catchesTouches = true});
    panel.AddComponent<PopupBackdrop>().Bind(id, shade);
    GameObject& card = UiBuilder::ImageObject(engine, std::string(name) + "Card", panel, {.size = size},
                                              {.shape = ShapeKind::RoundedRect,
                                               .color = ThemePalette::Current().lightCard,
                                               .cornerRadius = 48,
                                               .catchesTouches = true});
    // The title box is 120 narrower than the card, which leaves 60 free on each side.
    UiBuilder::TextObject(engine, std::string(name) + "Title", card,
                          {.position = {0, titleY}, .size = {size.x - 120, 110}}, Words{titleKey},
                          {.fontSize = 72, .color = Look().panelText, .bold = true});
    return {&panel, &card};
}

}  // namespace ryn::SettingsCard
