// The number of the level's node a board object draws, put on it when the board is drawn, so input
// knows a touched node without reading its name.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace ryn {

class NodeNumber final : public Component {
public:
    std::int32_t number = -1;
};

}  // namespace ryn
