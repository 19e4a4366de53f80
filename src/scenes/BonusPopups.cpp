// Building the bonus and request pop-ups and the more-games button.
#include "scenes/BonusPopups.h"

#include <cmath>
#include <string>

#include "coins/StarCoins.h"
#include "economy/DailyBonus.h"
#include "economy/FacebookReq.h"
#include "economy/GetCoin.h"
#include "economy/MoreBonus.h"
#include "economy/RequestPopups.h"
#include "engine/Animator.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/UiBuilder.h"
#include "scenes/PopupPanel.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

namespace {

// Assembles six pop-up panels and the more-games button on one canvas, and joins each panel to the
// component that handles it. Panel makes the shared card and body text, then a builder for each
// pop-up adds the component and the buttons whose lambdas call it. Three of the panels also get a
// coin row from CoinCounter, with a coin that flies to the balance. Build runs Themed last,
// because Themed finds the finished elements by names made of the panel's name and a fixed suffix.
constexpr Vec2 kPanelSize{860, 900};
constexpr Color kCoin = Color::FromBytes(255, 190, 40);
constexpr Vec2 kCounterCoin{-70, 70};  // where the flying coin lands
constexpr Vec2 kGrantedAt{0, -70};     // where it starts, beside the "+n"
constexpr float kCoinFlight = 0.9f;
constexpr Vec2 kMoreButtonAt{390, -150};  // top right of the menu, its caption clear of the edge
constexpr float kMoreButtonSize = 130;

// A bonus or request panel; their handlers sound for themselves, so the buttons stay silent.
GameObject& Panel(Engine& engine, GameObject& canvas, const ThemePalette& theme, PopupId id, const char* name,
                  const char* titleKey, const char* bodyKey) {
    GameObject& panel =
        *PopupPanel::Build(engine, canvas, id, name, theme, {.size = kPanelSize, .titleKey = titleKey, .titleY = 330})
             .panel;
    // Themed looks this element up by the "Text" suffix. If the two names drift apart, the lookup
    // finds nothing and the text is silently left out of the repainting.
    UiBuilder::TextObject(engine, std::string(name) + "Text", panel, {.position = {0, 200}, .size = {760, 140}},
                          Words{bodyKey}, {.fontSize = 48, .color = theme.panelText});
    return panel;
}

// The coin flies from the granted amount to the counter, which then shows the new balance.
AnimationClip CoinFlight(ObjectRef counter) {
    return {"Fly", kCoinFlight, false,
            [](GameObject& coin, float t) {
                // The eased value drives the position only; size and visibility follow the plain
                // t. Halfway, e is 0.5 and the coin is at (-35, 0), midway between (0, -70) and
                // (-70, 70).
                const float e = Evaluate(Ease::InOutCubic, t);
                coin.GetRectTransform()->anchoredPosition = kGrantedAt + (kCounterCoin - kGrantedAt) * e;
                // Swells the coin in mid-flight: the scale is 1 at both ends, 1.175 at a quarter
                // and 1.35 at the middle.
                const float s = 1 + 0.35f * (1 - std::abs(2 * t - 1));
                coin.GetTransform().SetLocalScale({s, s, 1});
                // Hides the coin for the last 3 percent of the flight, about 0.03 of its 0.9
                // seconds. It is then already invisible when the end handler moves it back to the
                // start, so no jump is seen. The next flight's first step makes it visible again.
                coin.GetComponent<Image>()->color.a = t < 0.97f ? 1.0f : 0.0f;
            },
            [counter](GameObject& coin) {
                // Sent at the end of the flight, so the shown balance changes when the coin
                // arrives and not when it sets off.
                coin.GetEngine().SendMessage(counter, GetCoin::kUpdateStarCoin);
                coin.GetRectTransform()->anchoredPosition = kGrantedAt;
            }};
}

// CoinCounter returns this trigger with the coin, so whoever starts the flight needs neither the
// clip nor its name.
constexpr const char* kCoinTrigger = "GetCoin";  // the coin flies over to the balance

// The balance, the amount granted, and the coin that carries it over; returns the coin's flight.
TriggerTarget CoinCounter(Engine& engine, GameObject& panel, const ThemePalette& theme, int amount) {
    // The panel's name is the prefix that keeps the rows of different panels apart and lets Themed
    // find the balance: on the DailyBonus panel the text is called DailyBonusBalance.
    const std::string name = panel.Name();
    UiBuilder::ImageObject(engine, name + "CounterCoin", panel, {.position = kCounterCoin, .size = {90, 90}},
                           {.shape = ShapeKind::Circle, .color = kCoin});
    UiBuilder::TextObject(engine, name + "CounterStar", panel,
                          {.position = kCounterCoin + Vec2{0, 2}, .size = {90, 90}}, Sign{"\u2605"},
                          {.fontSize = 60, .color = Colors::White, .bold = true});
    GameObject& balance = UiBuilder::TextObject(engine, name + "Balance", panel,
                                                {.position = {60, 70}, .size = {180, 90}}, Sign{""},
                                                {.fontSize = 70, .color = theme.panelText, .bold = true});
    // The amount is written once, when the panel is built, so 5 reads "+5" from then on. The text
    // is centred 110 to the right of the resting coin.
    GameObject& granted = UiBuilder::TextObject(
        engine, name + "Granted", panel, {.position = kGrantedAt + Vec2{110, 0}, .size = {160, 90}},
        Sign{"+" + std::to_string(amount)}, {.fontSize = 64, .color = kCoin, .bold = true});
    // The component must sit on the panel itself, because CoinFlight is given the panel as the
    // receiver of its message.
    GetCoin& counter = panel.AddComponent<GetCoin>();
    counter.StarCoin = &balance;
    counter.GetCoinNum = &granted;
    GameObject& coin = UiBuilder::ImageObject(engine, name + "FlyingCoin", panel,
                                              {.position = kGrantedAt, .size = {80, 80}},
                                              {.shape = ShapeKind::Circle, .color = kCoin});
    Animator& animator = coin.AddComponent<Animator>();
    animator.AddClip(CoinFlight(&panel));
    animator.MapTrigger(kCoinTrigger, "Fly");
    return {&coin, kCoinTrigger};
}

DailyBonus& Daily(Engine& engine, GameObject& canvas, const ThemePalette& theme) {
    GameObject& panel =
        Panel(engine, canvas, theme, PopupId::DailyBonus, "DailyBonus", "DailyBonusTitle", "DailyBonusText");
    DailyBonus& bonus = panel.AddComponent<DailyBonus>();
    // Keeps the coin and its trigger in the component, so that it can start the flight. The amount
    // shown is asked from StarCoins and not repeated here as a number.
    bonus.GetCoin = CoinCounter(engine, panel, theme, StarCoins::Amount(CoinGain::DailyBonus));
    // The lambda holds a reference to the component. Button and component belong to the same
    // panel, so they should be kept and removed together.
    bonus.OkBtn = &PopupPanel::Button(engine, panel, "DailyBonusOk", theme,
                                      {.y = -280, .labelKey = "OK", .sound = nullptr}, [&bonus] { bonus.BonusOk(); });
    return bonus;
}

MoreBonus& More(Engine& engine, GameObject& canvas, const ThemePalette& theme, const BonusLinks& links,
                GameObject*& button) {
    GameObject& panel = Panel(engine, canvas, theme, PopupId::MoreBonus, "MoreBonus", "MoreGames", "MoreBonusText");
    MoreBonus& bonus = panel.AddComponent<MoreBonus>();
    bonus.developerPage = links.developerPage;
    CoinCounter(engine, panel, theme, StarCoins::Amount(CoinGain::MoreGamesBonus));
    PopupPanel::Button(engine, panel, "MoreBonusOk", theme, {.y = -280, .labelKey = "OK", .sound = nullptr},
                       [&bonus] { bonus.BonusOk(); });

    // The button is a child of the canvas and not of the panel, so it does not move or hide with
    // the pop-up. It is handed back through the reference parameter, since the return value is the
    // component.
    button = &UiBuilder::ButtonObject(
        engine, "MoreGamesButton", canvas,
        {.anchor = UiBuilder::TopCenter, .position = kMoreButtonAt, .size = {kMoreButtonSize, kMoreButtonSize}},
        {.face = {.shape = ShapeKind::Circle, .color = theme.buttonFill}}, [&bonus] { bonus.More(); });
    UiBuilder::TextObject(engine, "MoreGamesGlyph", *button,
                          {.position = {0, 4}, .size = {kMoreButtonSize, kMoreButtonSize}}, Sign{"\u2637"},
                          {.fontSize = 70, .color = theme.buttonGlyph, .bold = true});
    // Also placed on the canvas, as the button's sibling, 100 below its centre. The button reaches
    // 65 down and the caption 25 up, which leaves a gap of 10.
    UiBuilder::TextObject(engine, "MoreGamesCaption", canvas,
                          {.anchor = UiBuilder::TopCenter, .position = kMoreButtonAt - Vec2{0, 100}, .size = {230, 50}},
                          Words{"MoreGames"}, {.fontSize = 34, .color = theme.caption});
    // At (48, 48) the badge's centre lies almost on the button's rim, which at 45 degrees is about
    // 46 across and 46 up for a radius of 65.
    GameObject& badge = UiBuilder::ImageObject(engine, "MoreGamesBadge", *button,
                                               {.position = {48, 48}, .size = {56, 56}},
                                               {.shape = ShapeKind::Circle, .color = kCoin});
    UiBuilder::TextObject(engine, "MoreGamesBadgeText", badge, {.size = {56, 56}}, Sign{"\u2605"},
                          {.fontSize = 38, .color = Colors::White, .bold = true});
    bonus.star = &badge;
    return bonus;
}

FacebookReq& Facebook(Engine& engine, GameObject& canvas, const ThemePalette& theme, const BonusLinks& links) {
    GameObject& panel =
        Panel(engine, canvas, theme, PopupId::FacebookReq, "FacebookReq", "FacebookReqTitle", "FacebookReqText");
    FacebookReq& request = panel.AddComponent<FacebookReq>();
    request.appLink = links.socialAppLink;
    request.webPage = links.socialWebPage;
    request.GetCoin = CoinCounter(engine, panel, theme, StarCoins::Amount(CoinGain::SocialPageRequest));
    // The buttons sit lower than on the panels without a coin row, because the granted amount is
    // centred at -70 and 90 high, reaching down to -115.
    request.OkBtn = &PopupPanel::Button(engine, panel, "FacebookReqOk", theme,
                                        {.y = -190, .labelKey = "OK", .sound = nullptr}, [&request] { request.Ok(); });
    PopupPanel::Button(engine, panel, "FacebookReqCancel", theme,
                       {.y = -340, .labelKey = "Cancel", .primary = false, .sound = nullptr},
                       [&request] { request.Cancel(); });
    return request;
}

ReviewReq& Review(Engine& engine, GameObject& canvas, const ThemePalette& theme, const BonusLinks& links) {
    GameObject& panel =
        Panel(engine, canvas, theme, PopupId::ReviewReq, "ReviewReq", "ReviewReqTitle", "ReviewReqText");
    ReviewReq& request = panel.AddComponent<ReviewReq>();
    request.storePage = links.storePage;
    // The label says "Rate", but the object's name must still end in "Ok", the suffix by which
    // Themed finds the button that takes the accent colour.
    request.OkBtn = &PopupPanel::Button(engine, panel, "ReviewReqOk", theme,
                                        {.y = -120, .labelKey = "Rate", .sound = nullptr},
                                        [&request] { request.Ok(); });
    PopupPanel::Button(engine, panel, "ReviewReqCancel", theme,
                       {.y = -280, .labelKey = "Later", .primary = false, .sound = nullptr},
                       [&request] { request.Cancel(); });
    return request;
}

NotiReq& Notification(Engine& engine, GameObject& canvas, const ThemePalette& theme) {
    GameObject& panel = Panel(engine, canvas, theme, PopupId::NotiReq, "NotiReq", "Notifications", "NotiReqText");
    NotiReq& request = panel.AddComponent<NotiReq>();
    // With no coin row to clear, the buttons sit at -120 and -280, as on the review panel.
    PopupPanel::Button(engine, panel, "NotiReqOk", theme, {.y = -120, .labelKey = "TurnOn", .sound = nullptr},
                       [&request] { request.Ok(); });
    PopupPanel::Button(engine, panel, "NotiReqCancel", theme,
                       {.y = -280, .labelKey = "Later", .primary = false, .sound = nullptr},
                       [&request] { request.Cancel(); });
    return request;
}

ZelReq& BlockMode(Engine& engine, GameObject& canvas, const ThemePalette& theme) {
    GameObject& panel = Panel(engine, canvas, theme, PopupId::ZelReq, "ZelReq", "BlockMode", "ZelReqText");
    ZelReq& request = panel.AddComponent<ZelReq>();
    // The lambdas are the only link from the buttons to this component; unlike in Review, it is
    // not handed its OK button.
    PopupPanel::Button(engine, panel, "ZelReqOk", theme, {.y = -120, .labelKey = "TryIt", .sound = nullptr},
                       [&request] { request.Ok(); });
    PopupPanel::Button(engine, panel, "ZelReqCancel", theme,
                       {.y = -280, .labelKey = "Later", .primary = false, .sound = nullptr},
                       [&request] { request.Cancel(); });
    return request;
}

// Lists each element that changes with the theme, paired with the palette member that colours it.
// Needs the more-games button and all six components to be set already, since it dereferences them
// without a check.
void Themed(BonusPopupObjects& objects) {
    // Skips elements that were not found. The loop below depends on this, as it asks every panel
    // for a balance and only those with a coin row have one.
    const auto follow = [&objects](GameObject* object, ThemePalette::Role role) {
        if (object) objects.themed.emplace_back(object, role);
    };
    GameObject& more = *objects.moreButton;
    follow(&more, &ThemePalette::buttonFill);
    follow(more.FindChild("MoreGamesGlyph"), &ThemePalette::buttonGlyph);
    // The caption is the button's sibling, so the search starts from the parent.
    follow(more.Parent()->FindChild("MoreGamesCaption"), &ThemePalette::caption);
    // Each component was added to its own panel, so its game object is the panel, whose name gives
    // the prefix for the lookups.
    GameObject* panels[] = {&objects.daily->GetGameObject(),        &objects.more->GetGameObject(),
                            &objects.facebook->GetGameObject(),     &objects.review->GetGameObject(),
                            &objects.notification->GetGameObject(), &objects.blockMode->GetGameObject()};
    for (GameObject* panel : panels) {
        const std::string name = panel->Name();
        follow(panel->FindChild(name + "Card"), &ThemePalette::panel);
        // The granted amount and the coins are left out because they use the fixed kCoin colour,
        // not one from the theme.
        for (const char* text : {"Title", "Text", "Balance"})
            follow(panel->FindChild(name + text), &ThemePalette::panelText);
        follow(panel->FindChild(name + "Ok"), &ThemePalette::accent);
        // The daily and more-games panels have no cancel button. Checking here also protects the
        // label lookup, which goes through the button.
        if (GameObject* cancel = panel->FindChild(name + "Cancel")) {
            follow(cancel, &ThemePalette::buttonFill);
            follow(cancel->FindChild(name + "CancelLabel"), &ThemePalette::buttonGlyph);
        }
    }
}

}  // namespace

BonusPopupObjects BonusPopups::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                     const BonusLinks& links) {
    BonusPopupObjects objects;
    // More fills objects.moreButton while it runs, so both members are set by this one call.
    objects.more = &More(engine, canvas, theme, links, objects.moreButton);
    objects.blockMode = &BlockMode(engine, canvas, theme);
    objects.notification = &Notification(engine, canvas, theme);
    objects.review = &Review(engine, canvas, theme, links);
    objects.facebook = &Facebook(engine, canvas, theme, links);
    objects.daily = &Daily(engine, canvas, theme);
    // Has to follow all the builders. The list holds pointers to the game objects and none into
    // this local struct, so it stays valid when the struct is returned.
    Themed(objects);
    return objects;
}

}  // namespace ryn
