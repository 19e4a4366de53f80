// The play scene's list of the level's blocks, addressed by index (= blockId). One per scene.
#pragma once

#include <vector>

#include "blockrules/BlockData.h"
#include "engine/SingleInstance.h"

namespace ryn {

class BlockList final : public SingleInstance<BlockList, Lifetime::Scene> {
public:
    std::vector<BlockData> blockList;
};

}  // namespace ryn
