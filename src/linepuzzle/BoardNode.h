// A node as the play scene holds it: its current kind (the made warp's far end turns SILVER), its
// anchored board position and the scene object drawn for it.
#pragma once

#include <cstdint>

#include "engine/ObjectRef.h"
#include "linepuzzle/NodeType.h"

namespace ryn {

struct BoardNode {
    NODE_TYPE type = NODE_TYPE::BLUE;
    std::int32_t x = 0;
    std::int32_t y = 0;
    ObjectRef nodeObject;  // empty until the board is drawn
};

}  // namespace ryn
