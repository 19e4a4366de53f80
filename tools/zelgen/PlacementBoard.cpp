// Placements on the game's block rules and the look one step ahead.
#include "zelgen/PlacementBoard.h"

#include <algorithm>
#include <array>

namespace ryn::zelgen {

namespace {

// Keeps track of the blocks still to be placed and judges their positions one step ahead. The
// constructor lists once, for each block, the positions wholly on the board, and later calls test
// only those against the current map. Options counts for each cell the blocks left that could
// cover it, and Judge turns the counts into safe marks. Place and Reset change the blocks left, so
// earlier results of Options no longer hold after them.
int CellIndex(int row, int column) { return row * kZelColumns + column; }

}  // namespace

// rules_ is built from map_ and blocks_, so the class must declare those two before it.
PlacementBoard::PlacementBoard(const ZelLevel& level)
    : level_(level), map_(level.values), blocks_(level.blocks), rules_(map_, level.shape, level.rect, blocks_) {
    for (const BlockData& block : blocks_) {
        std::vector<Placement> positions;
        for (int row = 0; row + block.sizeRow <= kZelRows; ++row) {
            for (int column = 0; column + block.sizeColumn <= kZelColumns; ++column) {
                const bool onBoard = std::all_of(
                    block.singleBlockList.begin(), block.singleBlockList.end(),
                    [&](const SingleBlockData& c) { return level.shape[row + c.rowId][column + c.columnId] == 1; });
                if (onBoard) positions.push_back({row, column});
            }
        }
        onBoard_.push_back(std::move(positions));
    }
    for (int row = 0; row < kZelRows; ++row) {
        for (int column = 0; column < kZelColumns; ++column) {
            if (level.shape[row][column] == 1) boardCells_.push_back(CellIndex(row, column));
        }
    }
    Reset();
}

void PlacementBoard::Reset() {
    map_ = level_.values;
    left_.clear();
    for (std::size_t i = 0; i < blocks_.size(); ++i) left_.push_back(static_cast<int>(i));
}

void PlacementBoard::Place(int block, Placement at) {
    // AddRGBtoMap is given no position, so the offer has to come first.
    rules_.Offer(block, at.row, at.column);
    rules_.AddRGBtoMap(block);
    // The block must still be left: erasing the end iterator is undefined.
    left_.erase(std::find(left_.begin(), left_.end(), block));
}

// Counts pairs of block and position, so 0 means that nothing fits or nothing is left.
int PlacementBoard::FittingPlacements() const {
    int n = 0;
    for (int block : left_) {
        for (const Placement& p : onBoard_[static_cast<std::size_t>(block)])
            n += rules_.CheckMoveAvailable(block, p.row, p.column) ? 1 : 0;
    }
    return n;
}

// A cell short by `need` can reach 3 by blocks of strengths 1 to 3, `n` of each able to cover it.
bool PlacementBoard::Fillable(int need, const std::array<int, 4>& n) const {
    switch (need) {
        case 0: return true;
        case 1: return n[1] >= 1;
        case 2: return n[2] >= 1 || n[1] >= 2;
        case 3: return n[3] >= 1 || (n[2] >= 1 && n[1] >= 1) || n[1] >= 3;
        // A negative need, a cell that would go past full, ends up here and counts as not
        // fillable.
        default: return false;
    }
}

void PlacementBoard::Options(std::vector<BlockOptions>& out) {
    // Resizing keeps the inner vectors of reused entries, so repeated calls allocate little.
    out.resize(left_.size());
    Counts& counts = counts_;
    std::vector<std::vector<bool>>& covers = covers_;
    counts.assign(static_cast<std::size_t>(kZelRows * kZelColumns), std::array<int, 4>{});
    covers.resize(left_.size());
    for (std::vector<bool>& c : covers) c.assign(static_cast<std::size_t>(kZelRows * kZelColumns), false);
    for (std::size_t i = 0; i < left_.size(); ++i) {
        BlockOptions& o = out[i];
        o.block = left_[i];
        o.fitting.clear();
        const BlockData& block = blocks_[static_cast<std::size_t>(o.block)];
        for (const Placement& p : onBoard_[static_cast<std::size_t>(o.block)]) {
            if (!rules_.CheckMoveAvailable(o.block, p.row, p.column)) continue;
            o.fitting.push_back(p);
            for (const SingleBlockData& c : block.singleBlockList)
                covers[i][static_cast<std::size_t>(CellIndex(p.row + c.rowId, p.column + c.columnId))] = true;
        }
        // A block adds one to a cell however many of its positions cover it, because it can be put
        // down only once. That is why `covers` holds flags and not counts.
        for (int cell : boardCells_) {
            if (covers[i][static_cast<std::size_t>(cell)])
                ++counts[static_cast<std::size_t>(cell)][static_cast<std::size_t>(block.Value)];
        }
    }
    // Needs a loop of its own, since judging one block takes the finished counts of all the
    // others.
    for (std::size_t i = 0; i < out.size(); ++i) Judge(out[i], counts, covers[i]);
}

// Safe positions of one block: the cells the other blocks left cannot fill must all lie under it,
// and every cell under it must be fillable by the others once the block is there.
void PlacementBoard::Judge(BlockOptions& o, const Counts& counts, const std::vector<bool>& covers) const {
    const BlockData& block = blocks_[static_cast<std::size_t>(o.block)];
    const auto without = [&](int cell) {
        std::array<int, 4> n = counts[static_cast<std::size_t>(cell)];
        // Takes the block's own share out, so `n` describes only what the other blocks can do.
        if (covers[static_cast<std::size_t>(cell)]) --n[static_cast<std::size_t>(block.Value)];
        return n;
    };
    int unfilled = 0;
    for (int cell : boardCells_) {
        if (!Fillable(BlockRules::kFull - map_[cell / kZelColumns][cell % kZelColumns], without(cell))) ++unfilled;
    }
    o.safe.assign(o.fitting.size(), false);
    o.safeCount = 0;
    for (std::size_t k = 0; k < o.fitting.size(); ++k) {
        const Placement& p = o.fitting[k];
        int mended = 0;
        bool safe = true;
        for (const SingleBlockData& c : block.singleBlockList) {
            const int row = p.row + c.rowId, column = p.column + c.columnId;
            const std::array<int, 4> n = without(CellIndex(row, column));
            const int need = BlockRules::kFull - map_[row][column];
            if (!Fillable(need, n)) ++mended;
            // With full at 3, a cell at 1 under a block of strength 1 still needs 1, so another
            // block of strength 1 must be able to reach it.
            safe = safe && Fillable(need - block.Value, n);
        }
        // Each mended cell is also one of the unfilled ones, so equal counts mean that all of them
        // lie under the block. With two unfilled cells and one covered, the position is not safe.
        // Cells are judged one by one, so a safe position can still lead to a dead end.
        o.safe[k] = safe && mended == unfilled;
        o.safeCount += o.safe[k] ? 1 : 0;
    }
}

}  // namespace ryn::zelgen
