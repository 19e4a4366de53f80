// LocalDateTime built from a calendar date, with its day of year and weekday.
#include "engine/WallClock.h"

#include <chrono>

namespace ryn {

LocalDateTime LocalDateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // Conversion to a count of days is what allows the subtraction and the weekday below; the date
    // must be a real one.
    const sys_days days{date};
    const sys_days newYear{std::chrono::year{year} / January / 1};
    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    // January 1 is day 1, not 0: 1 March 2024 lies 31 + 29 = 60 days after it and gives 61.
    t.dayOfYear = static_cast<int>((days - newYear).count()) + 1;
    t.weekday = static_cast<int>(std::chrono::weekday{days}.c_encoding());
    return t;
}

}  // namespace ryn
