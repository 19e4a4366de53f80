// The number of the level's block a block container draws (its index in the block list), put on it
// when the blocks are made, so input knows a touched block without reading its name.
#pragma once

#include "engine/Component.h"

namespace ryn {

class BlockNumber final : public Component {
public:
    int index = -1;
};

}  // namespace ryn
