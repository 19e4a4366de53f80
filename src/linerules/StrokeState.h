// Everything a stroke changes: the live matrix, the stroke list, the undo history and the counters.
// A plain value, so a solver can copy it to branch and copy it back to restore.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "linerules/EdgeArray.h"
#include "linerules/MoveAction.h"
#include "linerules/NodeType.h"

namespace ryn {

struct StrokeState {
    EdgeMatrix Edge{};                          // the live matrix
    std::vector<std::int32_t> m_vsolve;         // step entries; entry 0 is the start node
    std::vector<MoveAction> m_vhistory_action;  // one per step
    std::int32_t m_icurrent = -1;
    std::int32_t m_inext = -1;
    std::int32_t m_ididNumEdge = 0;
    std::int32_t m_ididNumSolve = 0;
    bool m_bmakewarp = false;
    std::int32_t m_ididNumWarpmade = -1;
    std::int32_t warpmakerdest = -1;
    std::int32_t purple0undonum = 0;
    std::array<NODE_TYPE, kMaxNode> nodeTypes{};  // current kinds: the made warp's far end is SILVER

    bool operator==(const StrokeState&) const = default;
};

}  // namespace ryn
