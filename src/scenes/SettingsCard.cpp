// Building the settings cards.
#include "scenes/SettingsCard.h"

#include "engine/Engine.h"
#include "scenes/UiBuilder.h"
#include "state/PopupBackdrop.h"
#include "state/Popups.h"
#include "state/ThemePalette.h"

namespace ryn::SettingsCard {

namespace {

constexpr Vec2 kBackdropSize{8000, 8000};  // covers any screen shape around the shown panel
constexpr Color kBackdrop{0, 0, 0, 0.45f};

}  // namespace

const ThemePalette& Look() { return ThemePalette::For(THEME::WHITE); }

Card Make(Engine& engine, GameObject& canvas, PopupId id, const char* name, Vec2 size, const char* titleKey,
          float titleY) {
    GameObject& panel = UiBuilder::Object(engine, name, canvas, {.size = size});
    Popups::Place(id, &panel);
    GameObject& shade = UiBuilder::ImageObject(engine, std::string(name) + "Backdrop", panel, {.size = kBackdropSize},
                                               {.color = kBackdrop, .catchesTouches = true});
    panel.AddComponent<PopupBackdrop>().Bind(id, shade);
    GameObject& card = UiBuilder::ImageObject(engine, std::string(name) + "Card", panel, {.size = size},
                                              {.shape = ShapeKind::RoundedRect,
                                               .color = ThemePalette::Current().lightCard,
                                               .cornerRadius = 48,
                                               .catchesTouches = true});
    UiBuilder::TextObject(engine, std::string(name) + "Title", card,
                          {.position = {0, titleY}, .size = {size.x - 120, 110}}, titleKey,
                          {.fontSize = 72, .color = Look().panelText, .bold = true, .key = titleKey});
    return {&panel, &card};
}

GameObject& WideButton(Engine& engine, GameObject& card, const std::string& name, float y, const char* key,
                       bool primary, std::function<void()> action) {
    const ThemePalette& look = Look();
    return UiBuilder::ButtonObject(
        engine, name, card, {.position = {0, y}, .size = kWideButton},
        {.face = {.shape = ShapeKind::RoundedRect, .color = primary ? look.accent : look.buttonFill,
                  .cornerRadius = kWideButton.y / 2},
         .label = key,
         .text = {.fontSize = 54, .color = primary ? Colors::White : look.buttonGlyph, .bold = true, .key = key},
         .sound = UiBuilder::ButtonSound::None},
        std::move(action));
}

}  // namespace ryn::SettingsCard
