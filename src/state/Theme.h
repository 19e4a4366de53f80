// The colour themes. Only WHITE and BLACK are ever chosen; the theme preference holds 1 or 2.
#pragma once

#include <cstdint>

namespace ryn {

enum class THEME : std::int32_t {
    UNKNOWN = 0,
    WHITE = 1,
    BLACK = 2,
    STAR = 3,
};

}  // namespace ryn
