// The machine's local time.
#pragma once

#include "engine/WallClock.h"

namespace ryn {

class SystemWallClock final : public WallClock {
public:
    LocalDateTime Now() const override;
    std::int64_t UnixMillis() const override;
};

}  // namespace ryn
