// Building the hint and solution panels and the free-coin offer.
#include "scenes/HelpPopups.h"

#include <functional>
#include <string>

#include "coins/StarCoins.h"
#include "economy/CoinShortNotice.h"
#include "economy/HintController.h"
#include "economy/SolutionController.h"
#include "economy/StarRewardinGame.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/ScreenCover.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "linepuzzle/GameController.h"
#include "scenes/HelpPanelFit.h"
#include "scenes/PopupPanel.h"
#include "state/ThemePalette.h"

namespace ryn {

namespace {

using UiBuilder::Sign;
using UiBuilder::Words;

// Builds the hint panel, the solution panel and the free-coin offer, and ties them to the game
// object and the coin label. Both panels follow one path: Panel makes the card with its
// HelpPanelFit, ForSale the face with the price, Faces the held face, and the controller on the
// panel is then given pointers to these parts. Faces relies on the HelpPanelFit that Panel added,
// so that order must stay. Notices are added last, as hidden groups over the panel. Button
// callbacks capture their controller by reference; it lives on an object that also holds the
// buttons.
constexpr float kPanelWidth = 860;
constexpr Vec2 kButtonSize{600, 136};
constexpr float kButtonFont = 54;
// From the panel's top edge down: the title, the text, the price, then the buttons one step apart;
// the panel ends a margin below its last button, Cancel, which sits on the bottom edge, so a panel
// with fewer buttons is shorter.
constexpr float kTitleDown = 110;
constexpr float kTextDown = 230;
constexpr float kHeldTextDown = 260;  // two lines under the title
constexpr float kPriceDown = 340;
constexpr float kFirstButtonDown = 480;
constexpr float kButtonStep = 160;
constexpr float kBottomMargin = 100;

// The height of a panel holding `buttons` buttons, and how far its button `i` (from 0) hangs from its top.
constexpr float PanelHeight(int buttons) {
    // Button positions are centres, so half a button is added before the margin: three buttons
    // give 480 + 320 + 68 + 100 = 968, two give 808. `buttons` counts Cancel and must be at least
    // 1.
    return kFirstButtonDown + kButtonStep * static_cast<float>(buttons - 1) + kButtonSize.y / 2 + kBottomMargin;
}
// Centres at 480, 640 and 800. Cancel is not placed with this, yet lands on the last step because
// PanelHeight uses the same numbers: 968 - 168 = 800.
constexpr float ButtonDown(int i) { return kFirstButtonDown + kButtonStep * static_cast<float>(i); }
// `down` is a positive distance from the top edge; y grows upwards, hence the minus sign.
constexpr UiBuilder::Place FromTop(float down, Vec2 size, float x = 0) {
    return {.anchor = UiBuilder::TopCenter, .position = {x, -down}, .size = size};
}
constexpr Color kCoin = Color::FromBytes(255, 190, 40);
// The offer sits under the top bar, on the right, clear of the board's highest nodes' labels.
constexpr Vec2 kOfferPosition{290, -390};
constexpr Vec2 kOfferSize{480, 130};
constexpr Color kCoinInk = Color::FromBytes(40, 32, 20);  // dark on the coin colour in both themes
// The not-enough-coins notice, from its centre; it covers the whole panel, at least 808 high.
constexpr float kShortTitleY = 265;
// In the lowest panel, 808 high, there are 404 to either side of the centre: the title reaches up
// to 315 and OK down to -298. This text, 150 high, ends at 45, above the video button's upper edge
// at 8.
constexpr float kShortDailyY = 120;
// Shared by the video button and the no-video text, which sit in separate groups so that one can
// be shown without the other.
constexpr float kShortVideoY = -60;
constexpr float kShortOkY = -230;
constexpr Vec2 kShortVideoSize{680, 136};  // its label is longer than the others

// The two faces of a help panel, as hidden or shown canvas groups over the whole panel.
struct HelpFaces {
    GameObject* forSale = nullptr;
    GameObject* held = nullptr;
    // Lies inside `held` and is built empty, for the controller to fill.
    GameObject* heldText = nullptr;
};

// Alpha and touch blocking are set together. Both faces fill the same panel, so one that is
// invisible but still blocking would swallow the taps meant for the other.
GameObject& Face(Engine& engine, GameObject& panel, const std::string& name, bool shown) {
    GameObject& face = UiBuilder::Filling(engine, name, panel);
    CanvasGroup& group = face.AddComponent<CanvasGroup>();
    group.alpha = shown ? 1.0f : 0.0f;
    group.blocksRaycasts = shown;
    return face;
}

// `buttonsForSale` includes Cancel: 3 for the hint (buy, video, cancel) and 2 for the solution.
// The panel is built at its sale height, and HelpPanelFit takes over from there.
GameObject& Panel(Engine& engine, GameObject& canvas, const ThemePalette& theme, PopupId id, const char* name,
                  const char* title, int buttonsForSale) {
    constexpr int kButtonsHeld = 2;  // show again, cancel
    GameObject& panel = *PopupPanel::Build(engine, canvas, id, name, theme,
                                           {.size = {kPanelWidth, PanelHeight(buttonsForSale)},
                                            .titleKey = title,
                                            .titleY = -kTitleDown,
                                            .titleAnchor = UiBuilder::TopCenter})
                             .panel;
    // Its `held` is not set until Faces runs; up to then the fit keeps the sale height.
    HelpPanelFit& fit = panel.AddComponent<HelpPanelFit>();
    fit.heightForSale = PanelHeight(buttonsForSale);
    // This is 808. The hint panel shrinks to it from 968, while the solution panel, with two
    // buttons in either state, keeps its height.
    fit.heightHeld = PanelHeight(kButtonsHeld);
    return panel;
}

// The sale's face: what the help does and its price beside the coin, as the top bar shows coins.
GameObject& ForSale(Engine& engine, GameObject& panel, const ThemePalette& theme, const std::string& name,
                    const char* body, CoinPrice price) {
    // Built shown, as the held face is built hidden, so a new panel starts with the sale.
    GameObject& face = Face(engine, panel, name + "ForSale", true);
    UiBuilder::TextObject(engine, name + "Text", face, FromTop(kTextDown, {760, 90}), Words{body},
                          {.fontSize = 48, .color = theme.panelText});
    UiBuilder::ImageObject(engine, name + "PriceCoin", face, FromTop(kPriceDown, {90, 90}, -60),
                           {.shape = ShapeKind::Circle, .color = kCoin});
    // The star lies over the disc in a box of the same size, raised by 2.
    UiBuilder::TextObject(engine, name + "PriceCoinStar", face, FromTop(kPriceDown - 2, {90, 90}, -60), Sign{"\u2605"},
                          {.fontSize = 60, .color = Colors::White, .bold = true});
    // The price is written once, when the panel is built; this label does not follow a later
    // change.
    UiBuilder::TextObject(engine, name + "PriceAmount", face, FromTop(kPriceDown, {120, 90}, 40),
                          Sign{std::to_string(StarCoins::Price(price))},
                          {.fontSize = 70, .color = theme.panelText, .bold = true});
    return face;
}

// The held face: what is held (its controller names it) and the free way to see it again.
HelpFaces Faces(Engine& engine, GameObject& panel, const ThemePalette& theme, const std::string& name,
                GameObject& forSale, const std::function<void()>& showAgain) {
    // `name` is the prefix of each object's name here, which keeps the hint's and the solution's
    // parts apart.
    GameObject& held = Face(engine, panel, name + "Held", false);
    GameObject& text = UiBuilder::TextObject(engine, name + "HeldText", held, FromTop(kHeldTextDown, {760, 150}),
                                             Sign{""}, {.fontSize = 48, .color = theme.panelText});
    // Takes the first button place. At the held height Cancel's centre is 808 - 168 = 640 from the
    // top, exactly the second place, so the two keep the usual step.
    UiBuilder::PillButton(engine, name + "ShowAgain", held, FromTop(ButtonDown(0), kButtonSize),
                          {.fill = theme.accent,
                           .label = Words{"ShowAgain"},
                           .ink = Colors::White,
                           .fontSize = kButtonFont,
                           .sound = AudioManager::ButtonSound},
                          showAgain);
    // Needs the HelpPanelFit that Panel put on this object; from here on the height follows the
    // held face.
    panel.GetComponent<HelpPanelFit>()->held = &held;
    return {&forSale, &held, &text};
}

void CancelButton(Engine& engine, GameObject& panel, const ThemePalette& theme, const std::string& name,
                  std::function<void()> cancel) {
    // A child of the panel and not of a face, so one button serves both faces. Hung 168 above the
    // bottom edge, it moves along when the height changes.
    UiBuilder::PillButton(
        engine, name, panel,
        {.anchor = UiBuilder::BottomCenter, .position = {0, kBottomMargin + kButtonSize.y / 2}, .size = kButtonSize},
        {.fill = theme.buttonFill, .label = Words{"Cancel"}, .ink = theme.buttonGlyph, .fontSize = kButtonFont},
        std::move(cancel));
}

// A notice's card, hidden until its controller shows it, tinted so it stands apart from the panel.
GameObject& NoticeCard(Engine& engine, GameObject& notice, const ThemePalette& theme) {
    // The group starts without blocking touches, because the card's image catches them: otherwise
    // the hidden card would cover the buttons beneath it.
    CanvasGroup& group = notice.AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    UiBuilder::AddImage(
        notice, {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 40, .catchesTouches = true});
    // A thin wash of the accent colour over the card. It is made before the notice's texts and
    // buttons, so they come after it among the children, and it leaves touches to the card.
    UiBuilder::AddImage(UiBuilder::Filling(engine, notice.Name() + "Frame", notice),
                        {.shape = ShapeKind::RoundedRect, .color = WithAlpha(theme.accent, 0.12f), .cornerRadius = 40});
    return notice;
}

// Shown over the hint panel when there is no video to watch.
GameObject& NoVideoNotice(Engine& engine, GameObject& hintPanel, const ThemePalette& theme, HintController& hint) {
    // Smaller than the panel, 760 by 560, unlike the coin notice, which fills it.
    GameObject& notice =
        NoticeCard(engine, UiBuilder::Object(engine, "NetworkErrorNoti", hintPanel, {.size = {760, 560}}), theme);
    notice.AddComponent<ScreenCover>().onBack = [&hint] { hint.NetworkError(); };  // as its OK
    UiBuilder::TextObject(engine, "NetworkErrorText", notice, {.position = {0, 90}, .size = {660, 200}},
                          Words{"NoVideo"}, {.fontSize = 50, .color = theme.panelText});
    UiBuilder::PillButton(engine, "NetworkErrorOk", notice, {.position = {0, -150}, .size = kButtonSize},
                          {.fill = theme.accent, .label = Words{"OK"}, .ink = Colors::White, .fontSize = kButtonFont},
                          [&hint] { hint.NetworkError(); });
    return notice;
}

// Shown in place of a help panel's face when the balance is below the price.
GameObject& CoinShortNoticeObject(Engine& engine, GameObject& panel, const ThemePalette& theme, const std::string& name,
                                  GameObject& coinLabel) {
    // Fills the panel, so the sale, its buttons and Cancel all lie beneath it while it is shown.
    GameObject& object = NoticeCard(engine, UiBuilder::Filling(engine, name + "CoinsShort", panel), theme);
    CoinShortNotice& notice = object.AddComponent<CoinShortNotice>();
    object.AddComponent<ScreenCover>().onBack = [&notice] { notice.Close(); };  // as its OK
    // The label belongs to the caller; both notices, both controllers and the offer are given the
    // same one.
    notice.numStarCoin = &coinLabel;
    UiBuilder::TextObject(engine, name + "CoinsShortTitle", object, {.position = {0, kShortTitleY}, .size = {660, 100}},
                          Words{"NotEnoughCoins"}, {.fontSize = 60, .color = theme.panelText, .bold = true});
    // Handed to the notice as an object, with the waiting text as its first content.
    notice.dailyCoin = &UiBuilder::TextObject(
        engine, name + "CoinsShortDaily", object, {.position = {0, kShortDailyY}, .size = {660, 150}},
        Words{CoinShortNotice::kDailyCoinWaiting}, {.fontSize = 44, .color = theme.panelText});
    // The video button and the no-video text below start hidden at the same spot. The notice
    // receives both rows and so must show at most one at a time.
    GameObject& video = Face(engine, object, name + "CoinsShortVideoRow", false);
    UiBuilder::PillButton(engine, name + "CoinsShortVideo", video,
                          {.position = {0, kShortVideoY}, .size = kShortVideoSize},
                          {.fill = kCoin, .label = Words{"StarRewardOffer"}, .ink = kCoinInk, .fontSize = 50},
                          [&notice] { notice.WatchVideo(); });
    GameObject& noVideo = Face(engine, object, name + "CoinsShortNoVideoRow", false);
    UiBuilder::TextObject(engine, name + "CoinsShortNoVideo", noVideo,
                          {.position = {0, kShortVideoY}, .size = {660, 136}}, Words{"NoVideo"},
                          {.fontSize = 40, .color = theme.panelText});
    notice.video = &video;
    notice.noVideo = &noVideo;
    UiBuilder::PillButton(engine, name + "CoinsShortOk", object, {.position = {0, kShortOkY}, .size = kButtonSize},
                          {.fill = theme.accent,
                           .label = Words{"OK"},
                           .ink = Colors::White,
                           .fontSize = kButtonFont,
                           .sound = AudioManager::ButtonSound},
                          [&notice] { notice.Close(); });
    return object;
}

// The controller is added before the faces because their callbacks capture it; its pointers are
// filled in once the parts exist.
HintController& HintPanel(Engine& engine, GameObject& canvas, const ThemePalette& theme, GameObject& coinLabel) {
    GameObject& panel = Panel(engine, canvas, theme, PopupId::Hint, "HintMenu", "Hint", 3);
    HintController& hint = panel.AddComponent<HintController>();
    GameObject& forSale = ForSale(engine, panel, theme, "Hint", "HintText", CoinPrice::Hint);
    // Buying and the video sound for themselves when they should.
    UiBuilder::PillButton(
        engine, "HintBuy", forSale, FromTop(ButtonDown(0), kButtonSize),
        {.fill = theme.accent, .label = Words{"BuyHint"}, .ink = Colors::White, .fontSize = kButtonFont},
        [&hint] { hint.HintPaid(); });
    UiBuilder::PillButton(engine, "HintVideo", forSale, FromTop(ButtonDown(1), kButtonSize),
                          {.fill = kCoin, .label = Words{"WatchVideo"}, .ink = kCoinInk, .fontSize = kButtonFont},
                          [&hint] { hint.HintRewardVideo(); });
    const HelpFaces faces = Faces(engine, panel, theme, "Hint", forSale, [&hint] { hint.ShowAgain(); });
    // The controller reaches its faces through these pointers, and all three parts are children of
    // the panel it sits on.
    hint.forSale = faces.forSale;
    hint.held = faces.held;
    hint.heldText = faces.heldText;
    CancelButton(engine, panel, theme, "HintCancel", [&hint] { hint.HintCancel(); });
    // Both notices are made after the faces and Cancel, so that they come later among the panel's
    // children and lie over them.
    hint.NetworkErrorNoti = &NoVideoNotice(engine, panel, theme, hint);
    hint.coinsShort = &CoinShortNoticeObject(engine, panel, theme, "Hint", coinLabel);
    return hint;
}

// Built as the hint panel is, but without a video button, and therefore without the no-video
// notice over the panel itself; the coin notice still brings its own video row.
SolutionController& SolutionPanel(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                  GameObject& coinLabel) {
    GameObject& panel = Panel(engine, canvas, theme, PopupId::Solution, "SolutionMenu", "Solution", 2);
    SolutionController& solution = panel.AddComponent<SolutionController>();
    GameObject& forSale = ForSale(engine, panel, theme, "Solution", "SolutionText", CoinPrice::Solution);
    UiBuilder::PillButton(
        engine, "SolutionBuy", forSale, FromTop(ButtonDown(0), kButtonSize),
        {.fill = theme.accent, .label = Words{"BuySolution"}, .ink = Colors::White, .fontSize = kButtonFont},
        [&solution] { solution.SolutionPaid(); });
    const HelpFaces faces = Faces(engine, panel, theme, "Solution", forSale, [&solution] { solution.ShowAgain(); });
    solution.forSale = faces.forSale;
    solution.held = faces.held;
    solution.heldText = faces.heldText;
    CancelButton(engine, panel, theme, "SolutionCancel", [&solution] { solution.SolutionCancel(); });
    solution.coinsShort = &CoinShortNoticeObject(engine, panel, theme, "Solution", coinLabel);
    return solution;
}

// Makes a single tappable card with a star and a caption. The coin label is not set here: Build
// assigns it afterwards.
StarRewardinGame& FreeCoinOffer(Engine& engine, GameObject& canvas) {
    GameObject& offer =
        UiBuilder::Object(engine, "StarRewardinGame", canvas,
                          {.anchor = UiBuilder::TopCenter, .position = kOfferPosition, .size = kOfferSize});
    // One group over the card, star and caption, so that they can be faded together.
    offer.AddComponent<CanvasGroup>();
    UiBuilder::AddImage(offer,
                        {.shape = ShapeKind::RoundedRect, .color = kCoin, .cornerRadius = 75, .catchesTouches = true});
    UiBuilder::TextObject(engine, "StarRewardinGameStar", offer, {.position = {-180, 2}, .size = {100, 100}},
                          Sign{"\u2605"}, {.fontSize = 80, .color = Colors::White, .bold = true});
    UiBuilder::TextObject(engine, "StarRewardinGameText", offer, {.position = {45, 0}, .size = {360, 110}},
                          Words{"FreeCoins"}, {.fontSize = 42, .color = kCoinInk, .bold = true});
    StarRewardinGame& freeCoins = offer.AddComponent<StarRewardinGame>();
    // The whole card is the button, and its touch-catching image is what receives the tap.
    UiBuilder::AddButton(offer, [&freeCoins] { freeCoins.RewardClicked(); });
    return freeCoins;
}

}  // namespace

// The offer is created before the panels, so on the canvas they come after it and lie over it. The
// returned pointers refer to components on objects under `canvas`, and the struct does not own
// them.
HelpPopupObjects HelpPopups::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, GameObject& game,
                                   GameObject& coinLabel) {
    HelpPopupObjects objects;
    objects.freeCoins = &FreeCoinOffer(engine, canvas);
    objects.freeCoins->NumStarCoin = &coinLabel;
    objects.hint = &HintPanel(engine, canvas, theme, coinLabel);
    // The hint and the solution get the same target: the game object together with
    // GameController::kReset.
    objects.hint->game = {&game, GameController::kReset};
    objects.hint->numStarCoin = &coinLabel;
    objects.solution = &SolutionPanel(engine, canvas, theme, coinLabel);
    objects.solution->game = {&game, GameController::kReset};
    objects.solution->numStarCoin = &coinLabel;
    return objects;
}

}  // namespace ryn
