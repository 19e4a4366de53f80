// The wall clock the game reads for dates (daily bonuses and the like) and for when a record was
// written, injectable for tests.
#pragma once

#include <cstdint>

namespace ryn {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int dayOfYear = 1;  // 1..366
    int weekday = 4;    // 0 = Sunday

    // Fills dayOfYear and weekday from the date.
    static LocalDateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual LocalDateTime Now() const = 0;
    // Milliseconds since the Unix epoch: when something was written, comparable across devices.
    virtual std::int64_t UnixMillis() const = 0;
};

}  // namespace ryn
