// Depth-first search over the first short cell, on the game's own block rules.
#include "zelgen/ZelSolver.h"

#include <algorithm>
#include <map>
#include <utility>

#include "blockrules/BlockRules.h"

namespace ryn::zelgen {

namespace {

using CellList = std::vector<std::pair<int, int>>;

// Sorting the (row, column) pairs puts the first cell in row order at the front and makes equal
// cell sets compare equal whatever order they were listed in.
CellList SortedCells(const BlockData& block) {
    CellList cells;
    for (const SingleBlockData& c : block.singleBlockList) cells.emplace_back(c.rowId, c.columnId);
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The position may be negative: a block whose first cell is at column 1, tried at grid column 0,
// gets column -1. The grid test must come before the shape lookup, or such a cell would index
// outside the array.
bool WhollyOnBoard(const ZelLevel& level, const BlockData& block, int row, int column) {
    for (const SingleBlockData& c : block.singleBlockList) {
        const int r = row + c.rowId;
        const int col = column + c.columnId;
        if (!InZelGrid(r, col) || level.shape[r][col] != 1) return false;
    }
    return true;
}

class Search final {
public:
    Search(const ZelLevel& level, std::uint64_t cap, bool keep)
        : level_(level),
          map_(level.values),
          blocks_(level.blocks),
          rules_(map_, level.shape, level.rect, blocks_),
          cap_(cap),
          keep_(keep) {
        const std::vector<int> kindOf = BlockKinds(level);
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            const std::size_t k = static_cast<std::size_t>(kindOf[i]);
            // Kinds are numbered by first appearance, so k equals the size exactly when the kind
            // is new. front() needs a block with at least one cell.
            if (k == kinds_.size()) kinds_.push_back({{}, SortedCells(blocks_[i]).front()});
            // These ids later index blocks_, so a block's blockId must be its place in the list.
            kinds_[k].members.push_back(blocks_[i].blockId);
        }
        used_.assign(kinds_.size(), 0);
    }

    void Run(SolveResult& result) {
        result_ = &result;
        // No cell is at (-1, -1), so the first step starts from kind 0.
        Step(-1, -1, 0);
    }

private:
    struct Kind {
        std::vector<int> members;    // block indexes of this kind
        std::pair<int, int> anchor;  // its first cell in row order
    };

    // On true, row and column hold the cell found; on false they have run past the rectangle and
    // must not be used.
    bool FirstShortCell(int& row, int& column) const {
        const CellRect& r = level_.rect;
        for (row = r.row1; row <= r.row2; ++row) {
            for (column = r.col1; column <= r.col2; ++column) {
                if (level_.shape[row][column] == 1 && map_[row][column] < BlockRules::kFull) return true;
            }
        }
        return false;
    }

    void Record() {
        std::vector<Placement> arrangement;
        for (const BlockData& block : blocks_) arrangement.push_back({block.PositionRow, block.PositionColumn});
        if (result_->solutions == 0) result_->solution = arrangement;
        if (keep_) result_->arrangements.push_back(std::move(arrangement));
        // Reaching the cap sets capped even when no further solution exists; Step's loops then
        // stop at every depth.
        if (++result_->solutions >= cap_) result_->capped = true;
    }

    // Blocks stacked on one first cell are tried in kind order only, so one arrangement is reached
    // by one path: (lastRow, lastColumn) is where the previous block went in, lastKind its kind.
    void Step(int lastRow, int lastColumn, std::size_t lastKind) {
        int row = 0, column = 0;
        // A full board means every block is in: the strengths equal the need, and none was spent
        // off the board.
        if (!FirstShortCell(row, column)) {
            Record();
            return;
        }
        // The last kind itself may be stacked again. On a cell lacking 3, kind 0 then kind 1 is
        // tried, but kind 1 then kind 0 is not.
        const std::size_t firstKind = row == lastRow && column == lastColumn ? lastKind : 0;
        bool placed = false;
        for (std::size_t k = firstKind; k < kinds_.size() && !result_->capped; ++k) {
            Kind& kind = kinds_[k];
            if (used_[k] == static_cast<int>(kind.members.size())) continue;
            const int index = kind.members[used_[k]];
            // Lays the block's first cell on the short cell: anchor (0, 1) and cell (2, 5) give
            // top-left (2, 4). Any other cell of the block there would put the anchor on an
            // earlier cell, which is already full.
            const int top = row - kind.anchor.first;
            const int left = column - kind.anchor.second;
            if (!WhollyOnBoard(level_, blocks_[index], top, left) || !rules_.Offer(index, top, left)) continue;
            ++result_->nodes;
            placed = true;
            rules_.AddRGBtoMap(index);
            ++used_[k];
            Step(row, column, k);
            // Both changes are undone before the next kind is tried, so each kind starts from the
            // same map and counts.
            --used_[k];
            rules_.SubRGBfromMap(index);
        }
        if (!placed) ++result_->deadEnds;
    }

    const ZelLevel& level_;
    // map_ and blocks_ must stay declared above rules_, which is constructed from them. The search
    // reads the map back after rules_ changes it.
    ZelGrid map_;
    std::vector<BlockData> blocks_;
    BlockRules rules_;
    std::uint64_t cap_;
    bool keep_;
    std::vector<Kind> kinds_;
    std::vector<int> used_;
    SolveResult* result_ = nullptr;
};

}  // namespace

std::vector<int> BlockKinds(const ZelLevel& level) {
    std::map<std::pair<int, CellList>, int> kindOf;
    std::vector<int> kinds;
    for (const BlockData& block : level.blocks) {
        // try_emplace keeps the number of a known key and gives a new one the map's size: blocks
        // A, B, A become 0, 1, 0.
        kinds.push_back(
            kindOf.try_emplace({block.Value, SortedCells(block)}, static_cast<int>(kindOf.size())).first->second);
    }
    return kinds;
}

int BoardNeed(const ZelLevel& level) {
    int need = 0;
    for (int r = 0; r < kZelRows; ++r) {
        for (int c = 0; c < kZelColumns; ++c) {
            if (level.shape[r][c] == 1) need += BlockRules::kFull - level.values[r][c];
        }
    }
    return need;
}

int BlockStrength(const ZelLevel& level) {
    int total = 0;
    for (const BlockData& block : level.blocks) total += block.Value * static_cast<int>(block.singleBlockList.size());
    return total;
}

SolveResult Solve(const ZelLevel& level, std::uint64_t solutionCap, bool keepArrangements) {
    SolveResult result;
    result.tight = BoardNeed(level) == BlockStrength(level);
    // A level without blocks returns here too, with no solutions even if its board is already
    // full.
    if (!result.tight || level.blocks.empty()) return result;
    Search(level, std::max<std::uint64_t>(solutionCap, 1), keepArrangements).Run(result);
    return result;
}

int OpenPositions(const ZelLevel& level, int index) {
    const BlockData& block = level.blocks[index];
    int count = 0;
    for (int row = 0; row + block.sizeRow <= kZelRows; ++row) {
        for (int column = 0; column + block.sizeColumn <= kZelColumns; ++column) {
            if (!WhollyOnBoard(level, block, row, column)) continue;
            bool fits = true;
            for (const SingleBlockData& c : block.singleBlockList) {
                // Strength 2 on a cell holding 1 just fits; on a cell holding 2 it would make 4.
                fits = fits && level.values[row + c.rowId][column + c.columnId] + block.Value <= BlockRules::kFull;
            }
            count += fits ? 1 : 0;
        }
    }
    return count;
}

}  // namespace ryn::zelgen
