// Node kind names as level files spell them.
#include "levelgen/NodeTypeName.h"

#include <array>

namespace ryn::levelgen {

std::string_view NodeTypeName(NODE_TYPE type) {
    static constexpr std::array<std::string_view, kNodeTypeCount> names{
        "BLUE", "YELLOW", "GREEN", "MAGENTA", "PURPLE", "SILVER"};
    const auto i = static_cast<std::size_t>(type);
    return i < names.size() ? names[i] : "?";
}

}  // namespace ryn::levelgen
