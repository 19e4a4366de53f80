// A block level as its file gives it: the rectangle of the grid it describes, the board shape and
// pre-filled values over the whole grid (0 outside the rectangle), and its blocks in file order,
// each at its initial position.
#pragma once

#include <vector>

#include "blockrules/BlockData.h"
#include "blockrules/ZelGrid.h"

namespace ryn {

struct ZelLevel {
    CellRect rect;
    ZelGrid shape{};
    ZelGrid values{};
    std::vector<BlockData> blocks;
};

// The block with `cells` offsets listed once in each of its three lists, its position at the
// initial one and its value from the step.
BlockData MakeBlock(int id, Block step, int sizeRow, int sizeColumn, int fitRow, int fitColumn, int initialRow,
                    int initialColumn, const std::vector<SingleBlockData>& cells);

}  // namespace ryn
