// A node as the play scene holds it: the node as read (its kind changes while a made warp turns the
// far end SILVER), plus the scene object drawn for it.
#pragma once

#include "engine/ObjectRef.h"
#include "linerules/Node.h"

namespace ryn {

struct BoardNode final : Node {
    ObjectRef nodeObject;  // empty until the board is drawn
};

}  // namespace ryn
