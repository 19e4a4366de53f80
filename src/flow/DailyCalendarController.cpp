// Paging the months and starting a day's level.
#include "flow/DailyCalendarController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "cloud/DailyStore.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Text.h"
#include "routing/FadeOut.h"
#include "state/DailyPlay.h"
#include "state/SceneNames.h"

namespace ryn {

namespace {

// Shows one month of daily levels at a time and starts the level of a tapped day. Start fixes
// today, the record and the furthest page; each page change goes through Page, which moves
// monthsBack_ and calls Show to redraw the title, streak, arrows and cells. Show fills grid_,
// which ShowCell and Tap then read, so a tap is matched against the month on screen.
constexpr std::array<const char*, 12> kMonths{"DailyMonth1", "DailyMonth2",  "DailyMonth3",  "DailyMonth4",
                                              "DailyMonth5", "DailyMonth6",  "DailyMonth7",  "DailyMonth8",
                                              "DailyMonth9", "DailyMonth10", "DailyMonth11", "DailyMonth12"};

// Counts whole calendar months, negative when `to` is the earlier one: November 2023 to February
// 2024 is 1 * 12 + 2 - 11 = 3.
int MonthsBetween(std::chrono::year_month from, std::chrono::year_month to) {
    return (static_cast<int>(to.year()) - static_cast<int>(from.year())) * 12 +
           static_cast<int>(static_cast<unsigned>(to.month())) - static_cast<int>(static_cast<unsigned>(from.month()));
}

void Shown(const ObjectRef& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void DailyCalendarController::Start() {
    today_ = DailyPlay::Today(GetEngine().GetWallClock());
    record_ = DailyStore::Load(GetEngine().GetLog());
    const std::chrono::year_month thisMonth = daily::MonthBefore(today_, 0);
    std::chrono::year_month oldest = daily::MonthBefore(daily::AddDays(today_, -daily::kReplayDays), 0);
    if (!record_.Days().empty()) oldest = std::min(oldest, daily::MonthBefore(record_.Days().begin()->first, 0));
    // The floor of 0 keeps the bounds in Page in order, since std::clamp needs its lower bound not
    // above its upper one.
    oldestPage_ = std::max(0, MonthsBetween(oldest, thisMonth));
    Show();
}

void DailyCalendarController::OnDrag(PointerEventData& /*event*/) {}

void DailyCalendarController::OnEndDrag(PointerEventData& event) {
    const float dx = event.position.x - event.pressPosition.x;
    // On a screen 1000 wide the threshold is 120, so a drag of 119 either way leaves the page
    // alone.
    if (std::abs(dx) < kSwipeShare * static_cast<float>(GetEngine().ScreenWidth())) return;
    Page(dx > 0 ? 1 : -1);
}

void DailyCalendarController::Page(int byMonths) {
    monthsBack_ = std::clamp(monthsBack_ + byMonths, 0, oldestPage_);
    Show();
}

void DailyCalendarController::Tap(int cell) {
    const std::optional<daily::Day> day = grid_[static_cast<std::size_t>(cell)];
    // Without the Playable test a tap on a closed day would start today's level, because
    // DailyController::DayToMake swaps an unplayable day for today.
    if (!day || !daily::Playable(*day, today_)) return;
    // DayToMake takes this request and clears it; PlayToday sets none, so that scene falls back to
    // today.
    DailyPlay::Requested = *day;
    FadeOut::LoadScene(GetEngine(), SceneNames::Daily);
}

void DailyCalendarController::PlayToday() { FadeOut::LoadScene(GetEngine(), SceneNames::Daily); }

void DailyCalendarController::Show() {
    const std::chrono::year_month month = daily::MonthBefore(today_, monthsBack_);
    grid_ = daily::GridOf(month);
    if (Text* title = monthTitle ? monthTitle->GetComponent<Text>() : nullptr) {
        // Months count from 1 and the array from 0: December, 12, reads index 11.
        title->SetLocalizationKey(kMonths[static_cast<unsigned>(month.month()) - 1],
                                  {std::to_string(static_cast<int>(month.year()))});
    }
    if (Text* text = streak ? streak->GetComponent<Text>() : nullptr) {
        text->SetLocalizationKey("DailyStreak",
                                 {std::to_string(record_.CurrentStreak(today_)), std::to_string(record_.BestStreak())});
    }
    Shown(earlier, monthsBack_ < oldestPage_);
    Shown(later, monthsBack_ > 0);
    for (int i = 0; i < daily::kGridCells; ++i) ShowCell(i);
}

void DailyCalendarController::ShowCell(int index) {
    const Cell& cell = cells[static_cast<std::size_t>(index)];
    const std::optional<daily::Day> day = grid_[static_cast<std::size_t>(index)];
    GameObject* face = cell.face.Get();
    if (face == nullptr) return;
    face->SetActive(day.has_value());
    if (!day) return;
    const bool solved = record_.Solved(*day);
    const bool playable = daily::Playable(*day, today_);
    // Solved is tested first, so a solved day older than the replay window keeps its solved color
    // though its button is off.
    if (Graphic* graphic = face->GetComponent<Graphic>())
        graphic->color = solved ? look.solved : (playable ? look.playable : look.closed);
    if (Button* button = face->GetComponent<Button>()) button->interactable = playable;
    if (Text* label = cell.label ? cell.label->GetComponent<Text>() : nullptr) {
        label->SetText(std::to_string(static_cast<unsigned>(day->day())));
        label->color = solved ? look.solvedInk : look.ink;
        label->bold = *day == today_;
    }
}

}  // namespace ryn
