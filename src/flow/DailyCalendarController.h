// The daily calendar: one month a page, this month first and earlier ones behind it (back to the
// month of the first solved day, and at least as far as the playable days reach). Solved days are
// marked; today and the 30 days before it can be played (a past day late, for no streak), and a
// tap on one makes that day's level in the daily scene. The page's foot shows the streak. As on the
// world selection, a swipe over the days pages too: to the right for the month before.
#pragma once

#include <array>
#include <vector>

#include "daily/DailyRecord.h"
#include "daily/MonthGrid.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "engine/PointerHandlers.h"

namespace ryn {

class DailyCalendarController final : public Component, public DragHandler, public EndDragHandler {
public:
    // A swipe pages once it has gone this share of the screen's width.
    static constexpr float kSwipeShare = 0.12f;

    struct Cell {
        ObjectRef face;   // an image, also the button
        ObjectRef label;  // the day's number
    };
    struct Look {
        Color solved;    // a solved day's face
        Color playable;  // a day that can be played
        Color closed;    // a day before the replay window, after today, or outside the month
        Color solvedInk;
        Color ink;
    };

    std::array<Cell, daily::kGridCells> cells;
    ObjectRef monthTitle;  // text
    ObjectRef streak;      // text
    ObjectRef earlier;     // the button to the month before
    ObjectRef later;       // the button to the month after
    Look look;

    void Start() override;
    // The drag itself moves nothing; it makes this the drag's receiver, whose end pages.
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void Page(int byMonths);  // +1: a month earlier
    void Tap(int cell);
    void PlayToday();

    int MonthsBack() const { return monthsBack_; }
    int OldestPage() const { return oldestPage_; }

private:
    void Show();
    void ShowCell(int index);

    daily::Day today_;
    daily::DailyRecord record_;
    daily::MonthGrid grid_{};
    int monthsBack_ = 0;
    int oldestPage_ = 0;
};

}  // namespace ryn
