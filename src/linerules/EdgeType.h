// Names of the edge kinds. The matrices hold edge codes, not these values; they name kinds for tools.
#pragma once

#include <cstdint>

namespace ryn {

enum class EDGE_TYPE : std::int32_t {
    BLUE = 0,
    RED = 1,
    BLIEARROW = 2,
    REDARROW = 3,
    GREENARROW = 4,
    MAGENTAOX = 5,
    ORANGE = 6,
    PURPLE = 7,
};

}  // namespace ryn
