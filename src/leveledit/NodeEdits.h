// Placing, moving, removing and recolouring the nodes of a level being built. Removing a node
// takes its lines with it and renumbers the nodes after it, as the file numbers them by their order.
#pragma once

#include "linerules/LevelModel.h"
#include "linerules/NodeType.h"

namespace ryn::leveledit {

void AddNode(LevelModel& level, int x, int y);
void MoveNode(LevelModel& level, int n, int x, int y);
void RemoveNode(LevelModel& level, int n);
// A level has one warp maker: making a second one turns the first back to an ordinary node.
void SetNodeKind(LevelModel& level, int n, NODE_TYPE kind);

}  // namespace ryn::leveledit
