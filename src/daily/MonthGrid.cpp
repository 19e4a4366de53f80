// Laying a month out in weeks.
#include "daily/MonthGrid.h"

namespace ryn::daily {

MonthGrid GridOf(std::chrono::year_month month) {
    MonthGrid grid{};
    const Day first{month.year(), month.month(), std::chrono::day{1}};
    // Monday gives 0 and Sunday 6, so a month starting on Thursday puts its 1st in cell 3. The
    // latest cell needed is 6 + 30 = 36, within the 42.
    const int offset = IsoWeekday(first) - 1;
    const auto last = static_cast<int>(static_cast<unsigned>(
        std::chrono::year_month_day_last{month.year(), std::chrono::month_day_last{month.month()}}.day()));
    for (int d = 0; d < last; ++d) grid[static_cast<std::size_t>(offset + d)] = AddDays(first, d);
    return grid;
}

std::chrono::year_month MonthBefore(Day day, int monthsBack) {
    return std::chrono::year_month{day.year(), day.month()} - std::chrono::months{monthsBack};
}

bool Playable(Day day, Day today) {
    // Positive for past days: 30 days ago is still playable, 31 is not, and tomorrow gives -1.
    const int ago = DaysBetween(day, today);
    return ago >= 0 && ago <= kReplayDays;
}

}  // namespace ryn::daily
