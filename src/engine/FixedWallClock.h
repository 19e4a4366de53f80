// A wall clock that shows whatever a test sets. It keeps one instant and reads it as local time
// equal to UTC, so the date and the epoch milliseconds always agree.
#pragma once

#include <chrono>

#include "engine/WallClock.h"

namespace ryn {

class FixedWallClock final : public WallClock {
public:
    FixedWallClock() : FixedWallClock(LocalDateTime::FromDate(2024, 1, 1, 12)) {}
    explicit FixedWallClock(const LocalDateTime& now) { Set(now); }

    LocalDateTime Now() const override;
    std::int64_t UnixMillis() const override { return instant_.time_since_epoch().count(); }
    void Set(const LocalDateTime& now);
    void SetDate(int year, int month, int day);
    void Advance(std::chrono::milliseconds by) { instant_ += by; }

private:
    std::chrono::sys_time<std::chrono::milliseconds> instant_{};
};

}  // namespace ryn
