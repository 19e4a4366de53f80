// A calendar month as the calendar page lays it out: six weeks of seven days, Monday first, the
// month's days in their places and nothing in the cells before and after them. Also which days a
// player may still play: today, and the 30 days before it again (late, for no streak).
#pragma once

#include <array>
#include <optional>

#include "daily/CalendarDay.h"

namespace ryn::daily {

inline constexpr int kGridCells = 6 * 7;
inline constexpr int kReplayDays = 30;

using MonthGrid = std::array<std::optional<Day>, kGridCells>;

MonthGrid GridOf(std::chrono::year_month month);

// The month `monthsBack` months before the month of `day`.
std::chrono::year_month MonthBefore(Day day, int monthsBack);

// Today or one of the kReplayDays days before it.
bool Playable(Day day, Day today);

}  // namespace ryn::daily
