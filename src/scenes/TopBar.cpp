// Building the top bar.
#include "scenes/TopBar.h"

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "scenes/PlayLayout.h"
#include "scenes/SharedControls.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;

using namespace PlayLayout;
using UiBuilder::TopCenter;

namespace {

// The button opens the pause pop-up; the pop-up plays the click, so the button plays none.
GameObject& PauseButton(Engine& engine, GameObject& bar, const ThemePalette& theme, std::function<void()> onPause) {
    // The face is given no label, since the pause sign is drawn from two bars below.
    GameObject& button = UiBuilder::ButtonObject(
        engine, "PauseButton", bar, {.anchor = TopCenter, .position = kPausePosition, .size = kPauseSize},
        {.face = {.shape = ShapeKind::Circle, .color = theme.buttonFill}}, std::move(onPause));
    // Each bar is 16 wide and centred 15 from the middle, so they cover -23 to -7 and 7 to 23,
    // with a gap of 14 between them.
    for (const float x : {-15.0f, 15.0f}) {
        UiBuilder::ImageObject(engine, "PauseBar", button, {.position = {x, 0}, .size = {16, 46}},
                               {.shape = ShapeKind::RoundedRect, .color = theme.buttonGlyph, .cornerRadius = 5});
    }
    return button;
}

// Returns the pill that holds the coin and the count, and hands the count's text object back
// through `numStarCoin`, so the number can be changed without searching for it.
GameObject& StarCoinMenu(Engine& engine, GameObject& bar, const ThemePalette& theme, GameObject*& numStarCoin) {
    GameObject& menu = UiBuilder::Object(engine, "StarCoinMenu", bar,
                                         {.anchor = TopCenter, .position = kStarCoinPosition, .size = kStarCoinSize});
    UiBuilder::AddImage(
        menu, {.shape = ShapeKind::RoundedRect, .color = theme.buttonFill, .cornerRadius = kStarCoinSize.y / 2});
    // The centre of the pill's rounded left end: half the width to the left, then half the height
    // back in. For a size of 240 x 90, say, that is -120 + 45 = -75, and the coin has equal room
    // above, below and to its left.
    const float coinX = -kStarCoinSize.x / 2 + kStarCoinSize.y / 2;
    SharedControls::StarCoin(engine, "StarCoinIcon", menu, {.position = {coinX, 0}, .size = {74, 74}});
    // The count's box starts 35 right of the coin's centre, about where the coin of 74 ends, so a
    // change to the coin's size needs a matching change here.
    numStarCoin = &UiBuilder::TextObject(engine, "NumStarCoin", menu, {.position = {coinX + 100, 0}, .size = {130, 80}},
                                         Sign{"0"}, {.fontSize = 54, .color = theme.text, .bold = true});
    return menu;
}

}  // namespace

// Builds the level text, the pause button and the star coin pill under one object that fills the
// canvas, each anchored to its top centre. The returned pointers are how the caller reaches the
// parts later: the level text starts empty and the count starts at 0, and neither is filled in
// here.
TopBarObjects TopBar::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                            std::function<void()> onPause) {
    GameObject& bar = UiBuilder::Filling(engine, "TopBar", canvas);
    TopBarObjects objects;
    objects.level = &UiBuilder::TextObject(
        engine, "Level", bar, {.anchor = TopCenter, .position = kLevelTextPosition, .size = kLevelTextSize}, Sign{""},
        {.fontSize = 104, .color = theme.text, .bold = true});
    objects.pauseButton = &PauseButton(engine, bar, theme, std::move(onPause));
    // This call sets two fields: the pill through its return value and the count's text through
    // the reference.
    objects.starCoinMenu = &StarCoinMenu(engine, bar, theme, objects.numStarCoin);
    return objects;
}

}  // namespace ryn
