// Building the controls both modes share.
#include "scenes/SharedControls.h"

#include "engine/Engine.h"
#include "settings/AudioManager.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;

namespace {

// Makes two small controls out of plain shapes and text signs, so neither needs a picture of its
// own. In both, a circle is the parent and the sign is a child centred on it, with a box of the
// same size. The caller therefore places or moves the circle and the sign follows.
constexpr Color kCoinGold = Color::FromBytes(247, 184, 36);
constexpr float kStarOfCoin = 0.68f;  // the star's glyph height for the coin's size

}  // namespace

// The circle is an image that catches touches and is turned into a button at the end, with the
// click sound attached. The action therefore need not play one itself. Size and radius do not
// depend on the caller, only the anchor and position do.
GameObject& SharedControls::BackButton(Engine& engine, const std::string& name, GameObject& parent,
                                       const ThemePalette& theme, Vec2 anchor, Vec2 position,
                                       std::function<void()> action) {
    const UiBuilder::Place place{.anchor = anchor, .position = position, .size = {kBackButtonSize, kBackButtonSize}};
    GameObject& button = UiBuilder::ImageObject(
        engine, name, parent, place, {.shape = ShapeKind::Circle, .color = theme.buttonFill, .catchesTouches = true});
    UiBuilder::TextObject(engine, name + "Label", button, {.position = {0, 4}, .size = place.size}, Sign{"\u2190"},
                          {.fontSize = 64, .color = theme.buttonGlyph, .bold = true});
    UiBuilder::AddButton(button, std::move(action), AudioManager::ButtonSound);
    return button;
}

GameObject& SharedControls::StarCoin(Engine& engine, const std::string& name, GameObject& parent,
                                     const UiBuilder::Place& place) {
    GameObject& coin =
        UiBuilder::ImageObject(engine, name, parent, place, {.shape = ShapeKind::Circle, .color = kCoinGold});
    // The glyph follows the coin's height: a coin 74 high gets a star of about 50. The box is
    // raised by 2 to centre the glyph by eye.
    UiBuilder::TextObject(engine, name + "Star", coin, {.position = {0, 2}, .size = place.size}, Sign{"\u2605"},
                          {.fontSize = place.size.y * kStarOfCoin, .color = Colors::White});
    return coin;
}

}  // namespace ryn
