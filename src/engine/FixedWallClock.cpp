// The test clock's one instant, read and set as a calendar date and time.
#include "engine/FixedWallClock.h"

namespace ryn {

// Converts between a calendar date and one stored instant in milliseconds. Now takes the whole
// days as the date and the remainder as the time of day; Set does the reverse, and SetDate goes
// through both.
LocalDateTime FixedWallClock::Now() const {
    using namespace std::chrono;
    // floor rounds down before 1970 as well, so the remainder is not negative: one second before
    // the epoch reads as 23:59:59 on the previous day.
    const sys_days days = floor<std::chrono::days>(instant_);
    const year_month_day date{days};
    const hh_mm_ss time{floor<seconds>(instant_ - days)};
    return LocalDateTime::FromDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                                   static_cast<int>(static_cast<unsigned>(date.day())),
                                   static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                                   static_cast<int>(time.seconds().count()));
}

void FixedWallClock::Set(const LocalDateTime& now) {
    using namespace std::chrono;
    const sys_days days{std::chrono::year{now.year} / now.month / now.day};
    instant_ = days + hours{now.hour} + minutes{now.minute} + seconds{now.second};
}

void FixedWallClock::SetDate(int year, int month, int day) {
    const LocalDateTime now = Now();
    Set(LocalDateTime::FromDate(year, month, day, now.hour, now.minute));
}

}  // namespace ryn
