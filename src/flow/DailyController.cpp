// Making the day's level off the main thread and handing it to the play scene.
#include "flow/DailyController.h"

#include <chrono>
#include <utility>

#include "cloud/SavedGameData.h"
#include "daily/MonthGrid.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "flow/DailyInstruction.h"
#include "routing/FadeOut.h"
#include "state/DailyPlay.h"
#include "state/SceneNames.h"

namespace ryn {

namespace {

// Each frame waits this long for the thread: a run on the virtual clock (tests, screenshots), whose
// frames take no real time, still sees the level within a few dozen frames, and on the real clock
// the wait fits in the frame.
constexpr std::chrono::milliseconds kWaitPerFrame{4};

}  // namespace

daily::Day DailyController::DayToMake(daily::Day today) {
    const std::optional<daily::Day> picked = std::exchange(DailyPlay::Requested, std::nullopt);
    if (!picked) return today;
    return daily::Playable(*picked, today) ? *picked : today;
}

void DailyController::Start() {
    const daily::Day today = DailyPlay::Today(GetEngine().GetWallClock());
    day_ = DayToMake(today);
    late_ = day_ != today;
    if (GameObject* text = preparing.Get()) text->SetActive(false);
    making_ = std::async(std::launch::async, [day = day_] { return daily::MakeDailyLevel(day); });
}

void DailyController::Update() {
    if (!making_.valid()) return;
    if (making_.wait_for(kWaitPerFrame) != std::future_status::ready) {
        if (GameObject* text = preparing.Get()) text->SetActive(true);
        return;
    }
    Play(making_.get());
}

void DailyController::Play(daily::DailyLevel level) {
    Engine& engine = GetEngine();
    if (level.model.numNode == 0) {
        engine.GetLog().Error("The daily level of " + daily::DayText(day_) + " could not be made");
        FadeOut::LoadScene(engine, SceneNames::Main);
        return;
    }
    if (!level.inBand) {
        engine.GetLog().Warning("The daily level of " + daily::DayText(day_) + " lies outside its difficulty band");
    }
    const std::optional<int> instruction = DailyInstruction::For(level.model, LocalWorldProgress());
    DailyPlay::Begin(day_, late_, std::move(level.text), instruction);
    FadeOut::LoadScene(engine, SceneNames::Play);
}

}  // namespace ryn
