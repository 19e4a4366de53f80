// A wall clock that shows whatever a test sets.
#pragma once

#include "engine/WallClock.h"

namespace ryn {

class FixedWallClock final : public WallClock {
public:
    FixedWallClock() : now_(LocalDateTime::FromDate(2024, 1, 1, 12)) {}
    explicit FixedWallClock(LocalDateTime now) : now_(now) {}

    LocalDateTime Now() const override { return now_; }
    void Set(LocalDateTime now) { now_ = now; }
    void SetDate(int year, int month, int day) { now_ = LocalDateTime::FromDate(year, month, day, now_.hour, now_.minute); }

private:
    LocalDateTime now_;
};

}  // namespace ryn
