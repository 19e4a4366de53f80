// Node edits over the node list and the matrix.
#include "leveledit/NodeEdits.h"

namespace ryn::leveledit {

// Edits keep the node list, the node count and the matrix in step, since a node's index is also
// its row and column; a new node goes last, so no index shifts.
void AddNode(LevelModel& level, int x, int y) {
    level.nodeList.push_back({NODE_TYPE::BLUE, x, y});
    level.numNode = static_cast<std::int32_t>(level.nodeList.size());
}

void MoveNode(LevelModel& level, int n, int x, int y) {
    Node& node = level.nodeList.at(static_cast<std::size_t>(n));
    node.x = x;
    node.y = y;
}

void RemoveNode(LevelModel& level, int n) {
    const int count = level.numNode;
    EdgeMatrix kept{};
    for (int r = 0, kr = 0; r < count; ++r) {
        if (r == n) continue;
        for (int c = 0, kc = 0; c < count; ++c) {
            if (c == n) continue;
            // Removing node 1 of 4 moves rows and columns 0, 2, 3 to 0, 1, 2; the cells past them
            // stay zero from the fresh matrix.
            kept[static_cast<std::size_t>(kr)].column[static_cast<std::size_t>(kc++)] = level.GetEdge(r, c);
        }
        ++kr;
    }
    level.Edge = kept;
    level.nodeList.erase(level.nodeList.begin() + n);
    level.numNode = static_cast<std::int32_t>(level.nodeList.size());
}

void SetNodeKind(LevelModel& level, int n, NODE_TYPE kind) {
    if (kind == NODE_TYPE::SILVER) {
        // Clears before setting, or the node chosen would be turned blue as well.
        for (Node& node : level.nodeList) {
            if (node.type == NODE_TYPE::SILVER) node.type = NODE_TYPE::BLUE;
        }
    }
    level.nodeList.at(static_cast<std::size_t>(n)).type = kind;
}

}  // namespace ryn::leveledit
