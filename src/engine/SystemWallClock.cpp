// Reads the machine's local date and time.
#include "engine/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace ryn {

// Takes both readings from the system clock, one split into local calendar fields, one a plain
// count, so either can jump when that clock is set.
LocalDateTime SystemWallClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime t;
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    t.dayOfYear = local.tm_yday + 1;
    t.weekday = local.tm_wday;
    return t;
}

std::int64_t SystemWallClock::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace ryn
