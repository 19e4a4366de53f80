// Building the top bar.
#include "scenes/TopBar.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "scenes/PlayLayout.h"
#include "scenes/PlayTheme.h"
#include "scenes/UiBuilder.h"
#include "settings/AudioManager.h"

namespace ryn {

using namespace PlayLayout;
using UiBuilder::Center;
using UiBuilder::TopCenter;

namespace {

constexpr Color kCoinGold = Color::FromBytes(247, 184, 36);

// The pause pop-up belongs to the pause screen; until it exists the button only clicks.
GameObject& PauseButton(Engine& engine, GameObject& bar, const PlayTheme& theme) {
    GameObject& button = UiBuilder::Object(engine, "PauseButton", bar, TopCenter, kPausePosition, kPauseSize);
    UiBuilder::AddImage(button, ShapeKind::Circle, theme.buttonFill, true);
    for (const float x : {-15.0f, 15.0f}) {
        GameObject& stripe = UiBuilder::ImageObject(engine, "PauseBar", button, Center, {x, 0}, {16, 46},
                                                    ShapeKind::RoundedRect, theme.buttonGlyph);
        stripe.GetComponent<Image>()->cornerRadius = 5;
    }
    button.AddComponent<Button>().onClick.AddListener([] {
        if (AudioManager::instance) AudioManager::instance->BtnEffect();
    });
    return button;
}

GameObject& StarCoinMenu(Engine& engine, GameObject& bar, const PlayTheme& theme, GameObject*& numStarCoin) {
    GameObject& menu = UiBuilder::Object(engine, "StarCoinMenu", bar, TopCenter, kStarCoinPosition, kStarCoinSize);
    Image& pill = UiBuilder::AddImage(menu, ShapeKind::RoundedRect, theme.buttonFill);
    pill.cornerRadius = kStarCoinSize.y / 2;
    const float coinX = -kStarCoinSize.x / 2 + kStarCoinSize.y / 2;
    UiBuilder::ImageObject(engine, "StarCoinIcon", menu, Center, {coinX, 0}, {74, 74}, ShapeKind::Circle, kCoinGold);
    UiBuilder::TextObject(engine, "StarCoinStar", menu, Center, {coinX, 2}, {74, 74}, "\u2605", 50, Colors::White);
    numStarCoin = &UiBuilder::TextObject(engine, "NumStarCoin", menu, Center, {coinX + 100, 0}, {130, 80}, "0", 54,
                                         theme.text, true);
    return menu;
}

}  // namespace

TopBarObjects TopBar::Build(Engine& engine, GameObject& canvas, const PlayTheme& theme) {
    GameObject& bar = UiBuilder::Filling(engine, "TopBar", canvas);
    TopBarObjects objects;
    objects.level = &UiBuilder::TextObject(engine, "Level", bar, TopCenter, kLevelTextPosition, kLevelTextSize, "", 104,
                                           theme.text, true);
    objects.pauseButton = &PauseButton(engine, bar, theme);
    objects.starCoinMenu = &StarCoinMenu(engine, bar, theme, objects.numStarCoin);
    return objects;
}

}  // namespace ryn
