// Block rules: fitting, lifting, dropping, the shadow's sums, the clear test and the reset.
#include "blockrules/BlockRules.h"

#include "blockrules/ZelData.h"

namespace ryn {

// Keeps, in the map grid, a running sum of the strengths of the blocks lying on each cell.
// PlaceAtInitial or Reset sets the starting state; a move is then Lift, any number of Offer and
// ShadowAt calls, and Drop. Lift takes the block's strength out first, so the fit test and the
// shadow sums see the board without it. The grids and blocks are held by reference but the
// rectangle is copied, so the level's bounds must be set before this object is made.
BlockRules BlockRules::OnZelData(std::vector<BlockData>& blocks) {
    return {ZelData::MapData, ZelData::MapShapeData, ZelData::MapRect(), blocks};
}

bool BlockRules::CheckMoveAvailable(int index, int row, int col) const {
    const BlockData& block = blocks_[index];
    for (const SingleBlockData& cell : block.shadowBlockList) {
        const int r = row + cell.rowId;
        const int c = col + cell.columnId;
        // The grid test must come first, since it guards the index into the map. With kFull 3, a
        // cell at 1 takes a block of strength 2, while a cell at 2 refuses it. A block not yet
        // lifted would count its own strength here.
        if (!InZelGrid(r, c) || map_[r][c] + block.Value > kFull) return false;
    }
    return true;
}

// Indexes without a bounds check, so the block's position must keep its cells in the grid. Taking
// off undoes adding only if the position has not changed in between.
void BlockRules::AddAt(const BlockData& block, int sign) {
    for (const SingleBlockData& cell : block.shadowBlockList) {
        map_[block.PositionRow + cell.rowId][block.PositionColumn + cell.columnId] += sign * block.Value;
    }
}

void BlockRules::AddRGBtoMap(int index) { AddAt(blocks_[index], +1); }
void BlockRules::SubRGBfromMap(int index) { AddAt(blocks_[index], -1); }

// Adds on top of what the map already holds, so a second call would count each block twice.
void BlockRules::PlaceAtInitial() {
    for (BlockData& block : blocks_) {
        block.PositionRow = block.initialPositionRow;
        block.PositionColumn = block.initialPositionColumn;
        AddAt(block, +1);
    }
}

LiftReport BlockRules::Lift(int index) {
    SubRGBfromMap(index);
    LiftReport report;
    const CellRect lifted = blocks_[index].Rect();
    for (const BlockData& other : blocks_) {
        // Compares rectangles, not cells, so a block may be listed though it shares no cell with
        // the lifted one. The id test skips the lifted block itself and relies on ids being equal
        // to list indices.
        if (other.blockId != index && isOverlap(other.Rect(), lifted)) report.uncovered.push_back(other.blockId);
    }
    return report;
}

// A refused candidate leaves the position at the last one that fitted, which ShadowAt then uses
// for its sums.
bool BlockRules::Offer(int index, int row, int col) {
    if (!CheckMoveAvailable(index, row, col)) return false;
    blocks_[index].PositionRow = row;
    blocks_[index].PositionColumn = col;
    return true;
}

ShadowReport BlockRules::ShadowAt(int index, int row, int col) const {
    const BlockData& block = blocks_[index];
    ShadowReport report;
    for (const SingleBlockData& cell : block.shadowBlockList) {
        const int r = row + cell.rowId;
        const int c = col + cell.columnId;
        if (InZelGrid(r, c) && shape_[r][c] != 0) report.visible = true;
    }
    if (!report.visible) return report;
    // The lifted block is not in the map, so its strength is added here: a cell at 1 under a block
    // of strength 2 gives 3.
    for (const int value : CellValues(index)) report.sums.push_back(value + block.Value);
    return report;
}

DropReport BlockRules::Drop(int index, int row, int col) {
    blocks_[index].PositionRow = row;
    blocks_[index].PositionColumn = col;
    // Must run before the report is built, so that the values and the clear test include the
    // dropped block. The fit is not tested again here.
    AddRGBtoMap(index);
    return {CellValues(index), isClear()};
}

// Adds no strengths, so `initial` must already include the blocks at their initial positions.
void BlockRules::Reset(const ZelGrid& initial) {
    map_ = initial;
    for (BlockData& block : blocks_) {
        block.PositionRow = block.initialPositionRow;
        block.PositionColumn = block.initialPositionColumn;
    }
}

std::vector<int> BlockRules::CellValues(int index) const {
    const BlockData& block = blocks_[index];
    std::vector<int> values;
    values.reserve(block.singleBlockList.size());
    for (const SingleBlockData& cell : block.singleBlockList) {
        values.push_back(map_[block.PositionRow + cell.rowId][block.PositionColumn + cell.columnId]);
    }
    return values;
}

bool BlockRules::isClear() const {
    for (int row = rect_.row1; row <= rect_.row2; ++row) {
        for (int col = rect_.col1; col <= rect_.col2; ++col) {
            // Cells whose shape is not 1 are skipped, whatever value they hold.
            if (shape_[row][col] == 1 && map_[row][col] != kFull) return false;
        }
    }
    return true;
}

// The bounds are inclusive, so touching counts: rows 0 to 2 and 2 to 4 share row 2, while 0 to 2
// and 3 to 4 share none. Both the row spans and the column spans must meet.
bool BlockRules::isOverlap(int Arow1, int Arow2, int Acol1, int Acol2, int Brow1, int Brow2, int Bcol1, int Bcol2) {
    return Arow1 <= Brow2 && Brow1 <= Arow2 && Acol1 <= Bcol2 && Bcol1 <= Acol2;
}

bool BlockRules::isOverlap(const CellRect& a, const CellRect& b) {
    return isOverlap(a.row1, a.row2, a.col1, a.col2, b.row1, b.row2, b.col1, b.col2);
}

}  // namespace ryn
