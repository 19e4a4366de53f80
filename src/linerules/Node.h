// One node of a level as read from its file: kind and anchored board position (margins included).
#pragma once

#include <cstdint>

#include "linerules/NodeType.h"

namespace ryn {

struct Node {
    NODE_TYPE type = NODE_TYPE::BLUE;
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Node&) const = default;
};

}  // namespace ryn
