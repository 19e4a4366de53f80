// What resetting the rule state changed beyond the matrix and the counters.
#pragma once

#include <cstdint>

namespace ryn {

struct ResetReport {
    std::int32_t unmadeWarpNode = -1;  // far end of a made warp, BLUE again; -1 when none was made
};

}  // namespace ryn
