// Building the results panel.
#include "scenes/ResultsPanel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/UiBuilder.h"
#include "flow/ClearController.h"
#include "flow/ProgressStar.h"
#include "linepuzzle/NativeShare.h"
#include "scenes/MarkerClips.h"
#include "scenes/PlayLayout.h"
#include "scenes/ResultsCardFit.h"
#include "scenes/SharePicture.h"
#include "scenes/SharedControls.h"
#include "settings/AudioManager.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

using namespace PlayLayout;

namespace {

// Assembles the results panel as one object tree and wires it to the ClearController on its root.
// Helpers make the star, bursts, coin pill, buttons, offer and error notice; Build stores the
// pieces the controller needs in its fields, and the button and animation callbacks call back into
// it. The controller is therefore added before any piece whose callback holds a reference to it.
// The card is made early, to lie behind the content, but is fitted only once the offer, star and
// heading exist.
constexpr Vec2 kBackdropSize{4000, 6000};  // covers any screen shape around the shown panel
constexpr Color kBackdrop{0, 0, 0, 0.35f};
constexpr Color kStarGold = Color::FromBytes(247, 184, 36);
// Both bursts and the daily streak text use this centre too, so moving it moves them along with
// the star.
constexpr Vec2 kStarAt{0, 210};
constexpr float kStarRadius = 132;  // centre to the tip of a point
constexpr float kCoreRadius = 51;   // reaches the points' bases
constexpr Vec2 kTitleAt{0, 455};
constexpr Vec2 kLevelAt{0, 380};
constexpr Vec2 kLevelSize{800, 80};
constexpr Vec2 kNoteAt{0, 42};
constexpr Vec2 kNoteSize{800, 60};
// Without the star the level stands this far above the note.
constexpr float kLevelAboveNote = 40;
// The level's bottom edge is at 380 - 40 = 340 and the note's top edge at 42 + 30 = 72; keeping a
// gap of 40 leaves a drop of 340 - 72 - 40 = 228. The level then stands at 152, clear of the note.
constexpr float kDropWithoutStar = (kLevelAt.y - kLevelSize.y / 2) - (kNoteAt.y + kNoteSize.y / 2) - kLevelAboveNote;
constexpr Vec2 kCoinsAt{0, -48};
constexpr Vec2 kNextAt{0, -175};
constexpr Vec2 kShareAt{0, -315};
constexpr Vec2 kPanelButtonSize{560, 130};
constexpr float kPanelButtonFont = 58;
constexpr Vec2 kOfferAt{0, -455};
constexpr Vec2 kOfferSize{700, 120};
// Below the last button the card keeps the margin the offer keeps at its sides.
constexpr float kCardMargin = (kPanelSize.x - kOfferSize.x) / 2;

constexpr const char* kStarCoinTrigger = "GetCoin";  // the star's coin animation

// Five upward triangles turned to point outwards around a round core.
GameObject& Star(Engine& engine, GameObject& panel, const ThemePalette& theme) {
    GameObject& star = UiBuilder::Object(engine, "StarImage", panel,
                                         {.position = kStarAt, .size = {2 * kStarRadius, 2 * kStarRadius}});
    // Starts with the core and the points in the empty colour; both colours are handed to
    // ProgressStar along with the pieces it is to paint.
    ProgressStar& steps = star.AddComponent<ProgressStar>();
    steps.filled = kStarGold;
    steps.empty = theme.starEmpty;
    const float half = std::numbers::pi_v<float> / ProgressStar::kSteps;
    // Each point's base is a chord of the core's circle, cos(half) of the radius from the centre.
    // Taking off 6 more sinks the base into the core, so no gap shows at the seam. With five steps
    // this is about 51 * 0.809 - 6 = 35.3, which leaves a height of about 96.7 up to the tip at
    // 132.
    const float baseDistance = kCoreRadius * std::cos(half) - 6;
    const float height = kStarRadius - baseDistance;
    // The chord's own length plus 9, so neighbouring bases overlap a little: about 60 + 9 = 69
    // with five steps.
    const float width = 2 * kCoreRadius * std::sin(half) + 9;
    // The core lies under the points, so a filled point shows whole.
    steps.core = &UiBuilder::ImageObject(engine, "StarCore", star, {.size = {2 * kCoreRadius, 2 * kCoreRadius}},
                                         {.shape = ShapeKind::Circle, .color = steps.empty});
    for (int i = 0; i < ProgressStar::kSteps; ++i) {
        const float angle = 2 * half * static_cast<float>(i);  // clockwise from straight up
        // The position is that of the triangle's middle, half its height beyond the base; the tip
        // then lands exactly at kStarRadius.
        const float d = baseDistance + height / 2;
        GameObject& point =
            UiBuilder::ImageObject(engine, "StarPoint" + std::to_string(i), star,
                                   {.position = {d * std::sin(angle), d * std::cos(angle)}, .size = {width, height}},
                                   {.shape = ShapeKind::Triangle, .color = steps.empty});
        // Positive rotation turns counter-clockwise, so the clockwise angle is negated. With five
        // steps, point 1 sits 72 degrees to the right of the top and is turned by -72, which keeps
        // its tip pointing away from the core.
        point.GetTransform().SetLocalRotation(-angle * 180 / std::numbers::pi_v<float>);
        steps.points.push_back(&point);
    }
    return star;
}

// The full star swells and settles as its coin is paid; the panel's coin label follows at the end.
void CoinAnimation(GameObject& star, ClearController& results) {
    Animator& animator = star.AddComponent<Animator>();
    animator.AddClip({"GetCoin", 0.9f, false,
                      [](GameObject& o, float t) {
                          // At t = 0.5 the star is 1.35 times its size and half turned; at t = 0
                          // and t = 1 it is at its normal size and upright.
                          const float s = 1 + 0.35f * std::sin(std::numbers::pi_v<float> * t);
                          o.GetTransform().SetLocalScale({s, s, 1});
                          o.GetTransform().SetLocalRotation(360 * t);
                      },
                      [&results](GameObject& o) {
                          // Setting the rest pose exactly clears what the last animated frame left
                          // behind, such as a full 360 degree turn. The label is updated after
                          // that, so the new balance appears when the star has settled.
                          o.GetTransform().SetLocalScale({1, 1, 1});
                          o.GetTransform().SetLocalRotation(0);
                          results.UpdateStarCoin();
                      }});
    animator.MapTrigger(kStarCoinTrigger, "GetCoin");
}

GameObject& Burst(Engine& engine, GameObject& panel, const char* name, Color color, int count, float speed,
                  float size) {
    GameObject& burst = UiBuilder::Object(engine, name, panel, {.position = kStarAt, .size = {10, 10}});
    ParticleSystem& particles = burst.AddComponent<ParticleSystem>();
    particles.burstCount = count;
    particles.speed = speed;
    particles.lifetime = 1.3f;
    particles.size = size;
    particles.gravity = 2.4f;
    particles.startColor = color;
    // Fades to the same colour with no alpha, so the particles vanish without shifting towards
    // another hue.
    particles.endColor = WithAlpha(color, 0);
    return burst;
}

// Returns the number's text object, not the pill, because Build stores the result as the label the
// controller writes the balance to. The corner radius of 45 is half the height of 90, which makes
// the ends fully round.
GameObject& CoinPill(Engine& engine, GameObject& panel, const ThemePalette& theme) {
    GameObject& pill =
        UiBuilder::ImageObject(engine, "ResultCoins", panel, {.position = kCoinsAt, .size = {240, 90}},
                               {.shape = ShapeKind::RoundedRect, .color = theme.buttonFill, .cornerRadius = 45});
    SharedControls::StarCoin(engine, "ResultCoinIcon", pill, {.position = {-75, 0}, .size = {64, 64}});
    return UiBuilder::TextObject(engine, "ResultNumStarCoin", pill, {.position = {30, 0}, .size = {140, 80}}, Sign{"0"},
                                 {.fontSize = 52, .color = theme.text, .bold = true});
}

// Hides through the canvas group and leaves the object active. Raycasts are turned off as well,
// since an invisible object would otherwise still take touches meant for what lies behind it.
// Whoever shows the object has to set both fields back.
CanvasGroup& Hidden(GameObject& object) {
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    return group;
}

// "3 ★ for a video" under the panel's buttons.
GameObject& CoinOffer(Engine& engine, GameObject& panel, ClearController& results) {
    // The group sits on this outer object, so the button and its label show and hide together.
    // ResultsCardFit reads the same alpha to decide how far down the card reaches, so the offer
    // must be shown through the group for the card to grow.
    GameObject& offer =
        UiBuilder::Object(engine, "ResultStarReward", panel, {.position = kOfferAt, .size = kOfferSize});
    Hidden(offer);
    UiBuilder::PillButton(engine, "ResultStarRewardButton", offer, {.size = kOfferSize},
                          {.fill = kStarGold,
                           .label = Words{"StarRewardOffer"},
                           .ink = Color::FromBytes(60, 40, 0),
                           .fontSize = 50,
                           .sound = AudioManager::ButtonSound},
                          [&results] { results.StarRewardCallBack(); });
    return offer;
}

GameObject& NetworkErrorNotice(Engine& engine, GameObject& panel, const ThemePalette& theme, ClearController& results) {
    // Centred on the panel and made after its other pieces, so it lies over the buttons when
    // shown. Its image catches touches, but only once the group's blocksRaycasts is on again.
    GameObject& notice = UiBuilder::ImageObject(
        engine, "ResultNetworkError", panel, {.size = {760, 520}},
        {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 40, .catchesTouches = true});
    Hidden(notice);
    UiBuilder::TextObject(engine, "ResultNetworkErrorText", notice, {.position = {0, 80}, .size = {660, 240}},
                          Words{"NoVideo"}, {.fontSize = 52, .color = theme.panelText});
    UiBuilder::PillButton(
        engine, "ResultNetworkErrorOk", notice, {.position = {0, -150}, .size = kPanelButtonSize},
        {.fill = theme.accent, .label = Words{"OK"}, .fontSize = kPanelButtonFont, .sound = AudioManager::ButtonSound},
        [&results] { results.NetworkError(); });
    return notice;
}

// Next, and Share with the picture of the cleared board.
void NextAndShare(Engine& engine, GameObject& panel, const ThemePalette& theme, ClearController& results,
                  GameObject& sharePicture) {
    UiBuilder::PillButton(engine, "Next", panel, {.position = kNextAt, .size = kPanelButtonSize},
                          {.fill = theme.accent,
                           .label = Words{"Next"},
                           .fontSize = kPanelButtonFont,
                           .sound = AudioManager::ButtonSound},
                          [&results] { results.Next(); });
    // Made without an action because the click needs the NativeShare component, which can be added
    // only once the button object exists.
    GameObject& share = UiBuilder::PillButton(engine, "Share", panel, {.position = kShareAt, .size = kPanelButtonSize},
                                              {.fill = theme.buttonFill,
                                               .label = Words{"Share"},
                                               .ink = theme.buttonGlyph,
                                               .fontSize = kPanelButtonFont,
                                               .sound = AudioManager::ButtonSound},
                                              {});
    NativeShare& sharing = share.AddComponent<NativeShare>();
    sharing.MyImage = &sharePicture;
    // The listener keeps a reference to the component on this same button, so NativeShare must
    // stay on it for as long as the button can be clicked.
    share.GetComponent<Button>()->onClick.AddListener([&sharing] { sharing.ShareScreenshotWithText(); });
}

// The card follows what the panel shows: no band where a replay hides the star, none under a missing offer.
void FitCard(GameObject& card, GameObject& offer, GameObject& star, GameObject& heading) {
    ResultsCardFit& fit = card.AddComponent<ResultsCardFit>();
    fit.offer = &offer;
    fit.star = &star;
    fit.heading = &heading;
    fit.dropWithoutStar = kDropWithoutStar;
    // The card is centred in the panel, so its top edge is half the panel's height above the
    // middle.
    fit.top = kPanelSize.y / 2;
    // The offer's lower edge is at -455 - 60 = -515 and the Share button's at -315 - 65 = -380.
    // Both bottoms lie one margin lower still, so the card is 135 longer while the offer shows.
    fit.bottomWithOffer = kOfferAt.y - kOfferSize.y / 2 - kCardMargin;
    fit.bottomWithoutOffer = kShareAt.y - kPanelButtonSize.y / 2 - kCardMargin;
}

}  // namespace

// The panel starts at its parked position, and everything, the backdrop included, is its child, so
// moving this one object brings all of it into view. The share picture must already be built when
// this runs.
GameObject& ResultsPanel::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, GameObject& sharePicture,
                                GameObject& topStarCoin) {
    GameObject& panel = UiBuilder::Object(engine, "ClearMenu", canvas, {.position = kPanelParked, .size = kPanelSize});
    // The backdrop keeps the board behind untouched while the panel is up.
    UiBuilder::ImageObject(engine, "ClearBackdrop", panel, {.size = kBackdropSize},
                           {.color = kBackdrop, .catchesTouches = true});
    GameObject& card = UiBuilder::ImageObject(
        engine, "ClearCard", panel, {.size = kPanelSize},
        {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 48, .catchesTouches = true});
    Animator& animator = panel.AddComponent<Animator>();
    animator.AddClip(MarkerClips::SettleIn("SettleIn", 0.35f));
    animator.MapTrigger(ResultsPanel::kSettleTrigger, "SettleIn");
    ClearController& results = panel.AddComponent<ClearController>();

    // An empty holder as large as the panel and centred on it, so its children use the same
    // coordinates as the panel's. Lowering the holder moves the title and the level together.
    GameObject& heading = UiBuilder::Object(engine, "ClearHeading", panel, {.size = kPanelSize});
    UiBuilder::TextObject(engine, "ClearTitle", heading, {.position = kTitleAt, .size = {800, 100}},
                          Words{"LevelCleared"}, {.fontSize = 72, .color = theme.panelText, .bold = true});
    results.LevelLabel = &UiBuilder::TextObject(engine, "ClearedLevel", heading,
                                                {.position = kLevelAt, .size = kLevelSize}, Sign{""},
                                                {.fontSize = 56, .color = theme.accent, .bold = true});
    results.StarParticle1 = &Burst(engine, panel, "StarParticle1", kStarGold, 44, 4.4f, 0.17f);
    results.StarParticle2 = &Burst(engine, panel, "StarParticle2", theme.accent, 30, 3.0f, 0.12f);
    GameObject& star = Star(engine, panel, theme);
    CoinAnimation(star, results);
    results.StarImage = &star;
    results.starCoin = {&star, kStarCoinTrigger};
    results.StarNote = &UiBuilder::TextObject(engine, "StarNote", panel, {.position = kNoteAt, .size = kNoteSize},
                                              Sign{""}, {.fontSize = 40, .color = theme.panelText});
    // Stands at the star's centre, so the two would overlap if both showed at once.
    results.DailyStreak = &UiBuilder::TextObject(engine, "DailyStreak", panel,
                                                 {.position = kStarAt, .size = {800, 120}}, Sign{""},
                                                 {.fontSize = 60, .color = theme.panelText, .bold = true});
    // Looked up once, here, so the picture needs its daily line before the results panel is built.
    results.ShareLine = sharePicture.FindChild(SharePicture::kDailyLine);
    results.NumStarCoin = &CoinPill(engine, panel, theme);
    results.TopStarCoin = &topStarCoin;

    NextAndShare(engine, panel, theme, results, sharePicture);
    GameObject& offer = CoinOffer(engine, panel, results);
    results.StarReward = &offer;
    // Comes after the offer, star and heading, whose addresses it stores in the card's component.
    FitCard(card, offer, star, heading);
    results.NetworkErrorNoti = &NetworkErrorNotice(engine, panel, theme, results);
    return panel;
}

}  // namespace ryn
