// A block level's board for simulated players: the values as blocks go down, through the game's
// BlockRules, and what each block left can do now. A block that hangs over the board's edge loses
// strength a tight level needs, so players only try positions wholly on the board. A position is
// safe when, with the block there, every board cell could still reach 3 by the blocks left, each
// counted where it fits now: a look one step ahead. An unsafe position can never lead to a clear.
#pragma once

#include <array>
#include <vector>

#include "blockrules/BlockRules.h"
#include "blockrules/ZelLevel.h"
#include "zelgen/ZelSolver.h"

namespace ryn::zelgen {

struct BlockOptions {
    int block = 0;
    std::vector<Placement> fitting;  // wholly on the board, no cell above 3
    std::vector<bool> safe;          // per fitting position
    int safeCount = 0;
};

class PlacementBoard final {
public:
    // The level must outlive the board. Starts with the pre-filled values and no block down.
    explicit PlacementBoard(const ZelLevel& level);

    void Reset();
    bool AllDown() const { return left_.empty(); }
    // Blocks not yet down, in block order.
    const std::vector<int>& Left() const { return left_; }
    // One entry per block not yet down, in block order.
    void Options(std::vector<BlockOptions>& out);
    // Fitting positions of every block left, added up: the moves open to a player.
    int FittingPlacements() const;
    // Puts a block down at one of its fitting positions.
    void Place(int block, Placement at);
    bool Cleared() const { return rules_.isClear(); }

private:
    using Counts = std::vector<std::array<int, 4>>;  // per grid cell, blocks left of each strength that could cover it

    bool Fillable(int need, const std::array<int, 4>& n) const;
    void Judge(BlockOptions& o, const Counts& counts, const std::vector<bool>& covers) const;

    const ZelLevel& level_;
    ZelGrid map_;
    std::vector<BlockData> blocks_;
    BlockRules rules_;
    std::vector<std::vector<Placement>> onBoard_;  // per block
    std::vector<int> boardCells_;                  // grid indexes, row * columns + column
    std::vector<int> left_;
    Counts counts_;                          // kept between calls so a step does not allocate
    std::vector<std::vector<bool>> covers_;  // per block left: the cells it could cover
};

}  // namespace ryn::zelgen
