// The node kinds of a line-drawing level and the names level files use for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ryn {

enum class NODE_TYPE : std::int32_t {
    BLUE = 0,  // ordinary; the only kind that can become the far end of a made warp
    YELLOW = 1,
    GREEN = 2,
    MAGENTA = 3,
    PURPLE = 4,  // carries the purple edge's counter
    SILVER = 5,  // warp maker, and the far end of a made warp while it exists
};

inline constexpr int kNodeTypeCount = 6;

// The type for a level-file name ("BLUE" ... "SILVER", exact case) or its decimal value.
std::optional<NODE_TYPE> NodeTypeFromToken(std::string_view token);
// The level-file name of a type ("BLUE" ... "SILVER").
std::string_view NodeTypeName(NODE_TYPE type);

}  // namespace ryn
