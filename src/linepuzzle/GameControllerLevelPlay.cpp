// Level play of the play scene's controller: the top bar, the start sequence, Reset, the bought hint
// or solution on the board, and the clear sequence that hands over to the results panel.
#include "linepuzzle/GameController.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "linepuzzle/ColorSet.h"
#include "linepuzzle/MapData.h"
#include "linepuzzle/SceneMarkers.h"
#include "linepuzzle/StrokeFlourish.h"
#include "settings/AudioManager.h"
#include "state/OwnLevel.h"
#include "state/DailyPlay.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "state/ThemePalette.h"

namespace ryn {

using namespace SceneMarkers;

namespace {

// The waits are in seconds and run one after the other: the level is taken at 0.5 and the help
// appears about 1.0 after the start.
constexpr double kCopyLevelAt = 0.5;
constexpr double kShowHelpAfter = 0.5;
constexpr double kResultsAfter = 0.3;
constexpr Vec2 kPauseWithoutAds{-460, -150};
constexpr Vec2 kStarCoinWithoutAds{380, -150};
constexpr Vec2 kHintMenuParking{2500, 1500};
constexpr Vec2 kResultsShown{0, -50};

void SetAnchoredPosition(const ObjectRef& object, Vec2 position) {
    GameObject* o = object.Get();
    if (RectTransform* rect = o ? o->GetRectTransform() : nullptr) rect->anchoredPosition = position;
}

void SetText(const ObjectRef& object, const std::string& text, Color color) {
    GameObject* o = object.Get();
    if (Text* label = o ? o->GetComponent<Text>() : nullptr) {
        label->SetText(text);
        label->color = color;
    }
}

// Tall screens (at least twice as high as wide) hide ads unless the flag is exactly 1; others only
// when it is 0.
bool AdvertisingOff(int screenWidth, int screenHeight) {
    // Nothing saved counts as 1, which keeps ads on for both screen shapes.
    const int ads = SecurePlayerPrefs::GetInt(RynData::dataAds, 1);
    // With a flag of 2, a 1080 by 2160 screen has ads off, while a 1080 by 1920 screen still shows
    // them.
    return screenHeight >= 2 * screenWidth ? ads != 1 : ads == 0;
}

AudioManager* Audio() { return AudioManager::instance; }

}  // namespace

// Connects the stroke side to level play: a clear starts the Clear sequence, and undo's reset and
// the "Reset" message both reach the full Reset.
void GameController::Awake() {
    onCleared = [this] { StartSequence(Clear()); };
    resetHandler = [this] { Reset(); };
    RegisterMessage(kReset, [this] { Reset(); });
    PlaceTopBar();
    // Remembers the screen shape the board starts with, as the basis for noticing a later change.
    screenWidth_ = GetEngine().ScreenWidth();
    screenHeight_ = GetEngine().ScreenHeight();
}

void GameController::PlaceTopBar() {
    GameObject* root = canvas.Get();
    if (Canvas* scaler = root ? root->GetComponent<Canvas>() : nullptr; scaler && RynData::Height_Margin != 0) {
        // A match of 0 scales the canvas by width alone, and the layout is applied at once so the
        // bar does not wait for a later pass.
        scaler->matchWidthOrHeight = 0;
        scaler->ApplyLayout();
    }
    if (AdvertisingOff(GetEngine().ScreenWidth(), GetEngine().ScreenHeight())) {
        SetAnchoredPosition(pause_menu, kPauseWithoutAds);
        SetAnchoredPosition(starcoin_menu, kStarCoinWithoutAds);
    }
}

void GameController::Start() { StartSequence(Init()); }

// Runs as a sequence with two pauses, both skipped when atOnce is set, so a restart in a new look
// shows its board and help straight away.
Sequence GameController::Init() {
    if (Audio()) Audio()->PianoReset();
    ShowTopBarTexts();
    if (!atOnce) co_await WaitSeconds(kCopyLevelAt);
    BeginLevel();
    // These are the saved purchases that LevelCleared sets back to 0, so unused help survives
    // leaving the scene.
    RynData::Solution = SecurePlayerPrefs::GetInt(RynData::dataSolutionLevel, 0);
    RynData::Hint = SecurePlayerPrefs::GetInt(RynData::dataHintLevel, 0);
    if (!atOnce) co_await WaitSeconds(kShowHelpAfter);
    // Must follow BeginLevel and both reads: the marker needs the rules for its colour, and the
    // saved values decide which marker is shown.
    ShowBoughtHelp();
}

void GameController::ShowTopBarTexts() {
    const Color color = ThemePalette::Current().text;
    SetText(numStarCoin, std::to_string(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0)), color);
    // An own level's name wins over the day, and the day over the world and level, which read like
    // "3-12" for world 3, level 12.
    SetText(Level,
            OwnLevel::playing   ? OwnLevel::name
            : DailyPlay::Active ? daily::DayText(DailyPlay::Day)
                                : std::to_string(RynData::World) + "-" + std::to_string(RynData::Level),
            color);
}

// The bought solution's next node, or the hint's start node, marked in that node's colour.
void GameController::ShowBoughtHelp() {
    if (InSolutionMode()) {
        ShowMarkerOn(solution, SolutionNode(0));
    } else if (LevelCode() == RynData::Hint) {
        ShowMarkerOn(hint, SolutionNode(0));
    }
}

void GameController::ShowMarkerOn(const ObjectRef& marker, std::int32_t node) {
    if (!rules_ || NodeObject(node) == nullptr) return;
    Recolour(marker, ColorSet::Node(rules_->NodeTypeOf(node)));
    // The model can be used without a check here, because NodeObject has already returned null if
    // there is none.
    MoveTo(marker, MapData::instance->NodePosition(node));
}

std::int32_t GameController::SolutionNode(std::int32_t index) const {
    // A negative index must stop here, as the cast below would turn it into a huge unsigned
    // number.
    if (MapData::instance == nullptr || index < 0) return -1;
    return MapData::instance->level.SolutionNode(static_cast<std::size_t>(index));
}

void GameController::Reset() {
    // Touch goes off when a level is cleared, so a reset cannot wipe the stroke while the clear
    // sequence is using it.
    if (!RynData::TouchEnabled) return;
    // A waiting hint reward is used up by this reset: its pop-up is moved away and the reset sound
    // is left out.
    if (RynData::Reward == REWARD::HINT) {
        RynData::Reward = REWARD::NONE;
        SetAnchoredPosition(HintMenu, kHintMenuParking);
    } else if (Audio()) {
        Audio()->ResetEffect();
    }
    if (Audio()) Audio()->PianoReset();
    ResetBoard();
    // ShowBoughtHelp places only one of the two markers, so a hint marker still on the board has
    // to be parked here.
    if (InSolutionMode()) MoveTo(hint, kMarkerParking);
    // Follows ResetBoard, so the marker's colour comes from the restored node kinds.
    ShowBoughtHelp();
}

Sequence GameController::Clear() {
    if (Audio()) Audio()->ClearEffect();
    if (!DailyPlay::Active) RynData::Level += 1;  // a day's level is no place in a world
    if (GameObject* effect = selected_effect.object.Get()) {
        // The animator is stopped as well, since it could otherwise write over the alpha set below
        // and show the burst again.
        if (Animator* animator = effect->GetComponent<Animator>()) animator->enabled = false;
        if (Image* image = effect->GetComponent<Image>()) image->color.a = 0;
    }
    // Requested after the burst is hidden and before the sweep and results panel begin.
    GetEngine().CaptureScreenshot(std::string(RynData::ScreenshotName));
    if (GameObject* stroke = strokeContainer.Get()) StrokeFlourish::Sweep(GetGameObject(), stroke->Children());
    co_await WaitSeconds(kResultsAfter);
    // The panel is moved into view before its settling animation starts and before it is told of
    // the clear.
    SetAnchoredPosition(clearMenu.object, kResultsShown);
    SetTrigger(clearSettle);
    GetEngine().SendMessage(clearMenu);
    GetEngine().SendMessage(StarRewardinGame);
}

}  // namespace ryn
