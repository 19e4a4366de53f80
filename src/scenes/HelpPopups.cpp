// Building the hint and solution panels and the free-coin offer.
#include "scenes/HelpPopups.h"

#include <functional>
#include <string>

#include "coins/StarCoins.h"
#include "economy/HintController.h"
#include "economy/SolutionController.h"
#include "economy/StarRewardinGame.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/ScreenCover.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "linepuzzle/GameController.h"
#include "scenes/PopupPanel.h"
#include "state/ThemePalette.h"

namespace ryn {

namespace {

using UiBuilder::Sign;
using UiBuilder::Words;

constexpr float kPanelWidth = 860;
constexpr Vec2 kButtonSize{600, 136};
constexpr float kButtonFont = 54;
// From the panel's top edge down: the title, the text, the price, then the buttons one step apart;
// the panel ends a margin below its last button, so a panel with fewer buttons is shorter.
constexpr float kTitleDown = 110;
constexpr float kTextDown = 230;
constexpr float kPriceDown = 340;
constexpr float kFirstButtonDown = 480;
constexpr float kButtonStep = 160;
constexpr float kBottomMargin = 100;

// The height of a panel holding `buttons` buttons, and where its button `i` (from 0) sits.
constexpr float PanelHeight(int buttons) {
    return kFirstButtonDown + kButtonStep * static_cast<float>(buttons - 1) + kButtonSize.y / 2 + kBottomMargin;
}
constexpr float ButtonY(int buttons, int i) {
    return PanelHeight(buttons) / 2 - kFirstButtonDown - kButtonStep * static_cast<float>(i);
}
constexpr Color kCoin = Color::FromBytes(255, 190, 40);
// The offer sits under the top bar, on the right, clear of the board's highest nodes' labels.
constexpr Vec2 kOfferPosition{290, -390};
constexpr Vec2 kOfferSize{480, 130};
constexpr Color kCoinInk = Color::FromBytes(40, 32, 20);  // dark on the coin colour in both themes

GameObject& Panel(Engine& engine, GameObject& canvas, const ThemePalette& theme, PopupId id, const char* name,
                  const char* title, const char* body, int buttons) {
    const float top = PanelHeight(buttons) / 2;
    GameObject& panel =
        *PopupPanel::Build(engine, canvas, id, name, theme,
                           {.size = {kPanelWidth, PanelHeight(buttons)}, .titleKey = title, .titleY = top - kTitleDown})
             .panel;
    UiBuilder::TextObject(engine, std::string(name) + "Text", panel,
                          {.position = {0, top - kTextDown}, .size = {760, 90}}, Words{body},
                          {.fontSize = 48, .color = theme.panelText});
    return panel;
}

// The price beside the coin, as the top bar shows coins.
void Price(Engine& engine, GameObject& panel, const ThemePalette& theme, const char* name, CoinPrice price,
           int buttons) {
    const float y = PanelHeight(buttons) / 2 - kPriceDown;
    UiBuilder::ImageObject(engine, std::string(name) + "Coin", panel, {.position = {-60, y}, .size = {90, 90}},
                           {.shape = ShapeKind::Circle, .color = kCoin});
    UiBuilder::TextObject(engine, std::string(name) + "CoinStar", panel, {.position = {-60, y + 2}, .size = {90, 90}},
                          Sign{"\u2605"}, {.fontSize = 60, .color = Colors::White, .bold = true});
    UiBuilder::TextObject(engine, std::string(name) + "Amount", panel, {.position = {40, y}, .size = {120, 90}},
                          Sign{std::to_string(StarCoins::Price(price))},
                          {.fontSize = 70, .color = theme.panelText, .bold = true});
}

// Shown over the hint panel when there is no video to watch.
GameObject& NoVideoNotice(Engine& engine, GameObject& hintPanel, const ThemePalette& theme, HintController& hint) {
    GameObject& notice = UiBuilder::Object(engine, "NetworkErrorNoti", hintPanel, {.size = {760, 560}});
    CanvasGroup& group = notice.AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    notice.AddComponent<ScreenCover>().onBack = [&hint] { hint.NetworkError(); };  // as its OK
    UiBuilder::AddImage(
        notice, {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 40, .catchesTouches = true});
    UiBuilder::ImageObject(
        engine, "NetworkErrorFrame", notice, {.size = {760, 560}},
        {.shape = ShapeKind::RoundedRect, .color = WithAlpha(theme.accent, 0.12f), .cornerRadius = 40});
    UiBuilder::TextObject(engine, "NetworkErrorText", notice, {.position = {0, 90}, .size = {660, 200}},
                          Words{"NoVideo"}, {.fontSize = 50, .color = theme.panelText});
    UiBuilder::PillButton(engine, "NetworkErrorOk", notice, {.position = {0, -150}, .size = kButtonSize},
                          {.fill = theme.accent, .label = Words{"OK"}, .ink = Colors::White, .fontSize = kButtonFont},
                          [&hint] { hint.NetworkError(); });
    return notice;
}

HintController& HintPanel(Engine& engine, GameObject& canvas, const ThemePalette& theme) {
    constexpr int kButtons = 3;
    GameObject& panel = Panel(engine, canvas, theme, PopupId::Hint, "HintMenu", "Hint", "HintText", kButtons);
    Price(engine, panel, theme, "HintPrice", CoinPrice::Hint, kButtons);
    HintController& hint = panel.AddComponent<HintController>();
    // Buying and the video sound for themselves when they should.
    UiBuilder::PillButton(
        engine, "HintBuy", panel, {.position = {0, ButtonY(kButtons, 0)}, .size = kButtonSize},
        {.fill = theme.accent, .label = Words{"BuyHint"}, .ink = Colors::White, .fontSize = kButtonFont},
        [&hint] { hint.HintPaid(); });
    UiBuilder::PillButton(engine, "HintVideo", panel, {.position = {0, ButtonY(kButtons, 1)}, .size = kButtonSize},
                          {.fill = kCoin, .label = Words{"WatchVideo"}, .ink = kCoinInk, .fontSize = kButtonFont},
                          [&hint] { hint.HintRewardVideo(); });
    UiBuilder::PillButton(
        engine, "HintCancel", panel, {.position = {0, ButtonY(kButtons, 2)}, .size = kButtonSize},
        {.fill = theme.buttonFill, .label = Words{"Cancel"}, .ink = theme.buttonGlyph, .fontSize = kButtonFont},
        [&hint] { hint.HintCancel(); });
    hint.NetworkErrorNoti = &NoVideoNotice(engine, panel, theme, hint);
    return hint;
}

SolutionController& SolutionPanel(Engine& engine, GameObject& canvas, const ThemePalette& theme) {
    constexpr int kButtons = 2;
    GameObject& panel =
        Panel(engine, canvas, theme, PopupId::Solution, "SolutionMenu", "Solution", "SolutionText", kButtons);
    Price(engine, panel, theme, "SolutionPrice", CoinPrice::Solution, kButtons);
    SolutionController& solution = panel.AddComponent<SolutionController>();
    UiBuilder::PillButton(
        engine, "SolutionBuy", panel, {.position = {0, ButtonY(kButtons, 0)}, .size = kButtonSize},
        {.fill = theme.accent, .label = Words{"BuySolution"}, .ink = Colors::White, .fontSize = kButtonFont},
        [&solution] { solution.SolutionPaid(); });
    UiBuilder::PillButton(
        engine, "SolutionCancel", panel, {.position = {0, ButtonY(kButtons, 1)}, .size = kButtonSize},
        {.fill = theme.buttonFill, .label = Words{"Cancel"}, .ink = theme.buttonGlyph, .fontSize = kButtonFont},
        [&solution] { solution.SolutionCancel(); });
    return solution;
}

StarRewardinGame& FreeCoinOffer(Engine& engine, GameObject& canvas) {
    GameObject& offer =
        UiBuilder::Object(engine, "StarRewardinGame", canvas,
                          {.anchor = UiBuilder::TopCenter, .position = kOfferPosition, .size = kOfferSize});
    offer.AddComponent<CanvasGroup>();
    UiBuilder::AddImage(offer,
                        {.shape = ShapeKind::RoundedRect, .color = kCoin, .cornerRadius = 75, .catchesTouches = true});
    UiBuilder::TextObject(engine, "StarRewardinGameStar", offer, {.position = {-180, 2}, .size = {100, 100}},
                          Sign{"\u2605"}, {.fontSize = 80, .color = Colors::White, .bold = true});
    UiBuilder::TextObject(engine, "StarRewardinGameText", offer, {.position = {45, 0}, .size = {360, 110}},
                          Words{"FreeCoins"}, {.fontSize = 42, .color = kCoinInk, .bold = true});
    StarRewardinGame& freeCoins = offer.AddComponent<StarRewardinGame>();
    UiBuilder::AddButton(offer, [&freeCoins] { freeCoins.RewardClicked(); });
    return freeCoins;
}

}  // namespace

HelpPopupObjects HelpPopups::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, GameObject& game,
                                   GameObject& coinLabel) {
    HelpPopupObjects objects;
    objects.freeCoins = &FreeCoinOffer(engine, canvas);
    objects.freeCoins->NumStarCoin = &coinLabel;
    objects.hint = &HintPanel(engine, canvas, theme);
    objects.hint->game = {&game, GameController::kReset};
    objects.hint->numStarCoin = &coinLabel;
    objects.solution = &SolutionPanel(engine, canvas, theme);
    objects.solution->game = {&game, GameController::kReset};
    objects.solution->numStarCoin = &coinLabel;
    return objects;
}

}  // namespace ryn
