// Level-file names of the node kinds.
#include "linerules/NodeType.h"

#include <array>
#include <charconv>

namespace ryn {

namespace {
// The order must match NODE_TYPE's values, because a name's position is cast straight to the type.
constexpr std::array<std::string_view, kNodeTypeCount> kNames{"BLUE", "YELLOW", "GREEN", "MAGENTA", "PURPLE", "SILVER"};
}  // namespace

std::optional<NODE_TYPE> NodeTypeFromToken(std::string_view token) {
    for (int i = 0; i < kNodeTypeCount; ++i) {
        if (token == kNames[i]) return static_cast<NODE_TYPE>(i);
    }
    int value = -1;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // The whole token must be a number from 0 to 5: "3x" stops early, and an empty token or "+3"
    // fails to parse.
    if (ec != std::errc{} || ptr != end || value < 0 || value >= kNodeTypeCount) return std::nullopt;
    return static_cast<NODE_TYPE>(value);
}

std::string_view NodeTypeName(NODE_TYPE type) {
    const auto i = static_cast<std::size_t>(type);
    // As an unsigned value a negative type becomes huge, so one comparison covers both ends.
    return i < kNames.size() ? kNames[i] : "?";
}

}  // namespace ryn
