// Building the theme pop-up.
#include "scenes/ThemePopUp.h"

#include <string>

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "scenes/SettingsCard.h"
#include "settings/SelectTheme.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Words;

namespace {

// Builds the theme choice on the shared settings card: two swatches side by side, each calling its
// own method of the SelectTheme component on the panel. Each swatch is coloured from the palette
// it stands for, not from the current one, so both look the same whichever theme is in force.
constexpr Vec2 kCardSize{860, 700};
constexpr Vec2 kSwatchSize{330, 300};
constexpr float kSwatchX = 190;
constexpr float kSwatchY = -60;

// A swatch shows the theme it names: its plain background, with its text on it.
void Swatch(Engine& engine, GameObject& card, const char* key, float x, THEME theme, std::function<void()> action) {
    const ThemePalette& shown = ThemePalette::For(theme);
    // The key serves twice: it forms the object name, as in "ChooseWhite", and it looks up the
    // label in the string table.
    const std::string name = std::string("Choose") + key;
    // The outline lies beneath the swatch and shows as a rim 5 wide. Its corner radius is 5 larger
    // as well, which keeps the rim even around the corners.
    UiBuilder::ImageObject(engine, name + "Outline", card,
                           {.position = {x, kSwatchY}, .size = kSwatchSize + Vec2{10, 10}},
                           {.shape = ShapeKind::RoundedRect, .color = shown.outline, .cornerRadius = 45});
    UiBuilder::ButtonObject(
        engine, name, card, {.position = {x, kSwatchY}, .size = kSwatchSize},
        {.face = {.shape = ShapeKind::RoundedRect, .color = shown.plainBackground, .cornerRadius = 40},
         .label = Words{key},
         .text = {.fontSize = 60, .color = shown.plainText, .bold = true}},
        std::move(action));
}

}  // namespace

SelectTheme& ThemePopUp::Build(Engine& engine, GameObject& canvas) {
    const SettingsCard::Card card =
        SettingsCard::Make(engine, canvas, PopupId::SelectTheme, kName, kCardSize, "ChooseTheme", 240);
    SelectTheme& choice = card.panel->AddComponent<SelectTheme>();
    // With centres at -190 and 190 and a width of 330, the swatches reach from 25 to 355 on either
    // side, well within the card's half width of 430.
    Swatch(engine, *card.card, "White", -kSwatchX, THEME::WHITE, [&choice] { choice.White(); });
    Swatch(engine, *card.card, "Black", kSwatchX, THEME::BLACK, [&choice] { choice.Black(); });
    return choice;
}

}  // namespace ryn
