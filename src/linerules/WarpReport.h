// What an attempt to make the warp from the warp maker did.
#pragma once

#include <cstdint>

namespace ryn {

enum class WarpRefusal {
    None,
    NotAwaiting,       // the stroke is not waiting at the warp maker
    NotANode,          // outside the level's nodes
    NotBlue,           // only an ordinary node can be the far end
    NoEdgeLeft,        // the node has no edge left to leave by
    NeighbourOfMaker,  // the level joins it to the warp maker already
};

struct WarpReport {
    bool made = false;
    WarpRefusal refusal = WarpRefusal::None;
    std::int32_t node = -1;  // the far end, now SILVER, and where the stroke is
};

}  // namespace ryn
