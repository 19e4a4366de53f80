// The exact solver of a block level: every board cell must reach exactly 3 and no cell may ever go
// above 3. It needs a tight level (the blocks' strengths add up to exactly what the board lacks), so
// every solution has every block wholly on the board; then the first board cell short of 3, in row
// order, must be the first cell of some block, which leaves one placement per kind of block to try.
// Blocks of the same strength and cells are one kind, so no arrangement is counted twice.
#pragma once

#include <cstdint>
#include <vector>

#include "blockrules/ZelLevel.h"

namespace ryn::zelgen {

struct Placement {
    int row = 0;
    int column = 0;
};

struct SolveResult {
    bool tight = false;               // the strengths add up to the board's need; nothing is searched otherwise
    std::uint64_t solutions = 0;      // distinct arrangements (blocks of one kind interchangeable), up to the cap
    bool capped = false;              // the count stopped at the cap
    std::uint64_t nodes = 0;          // placements tried
    std::uint64_t deadEnds = 0;       // partial boards where nothing could be placed
    std::vector<Placement> solution;  // the first solution found, per block; empty when none
    std::vector<std::vector<Placement>> arrangements;  // every solution found, per block, when asked for
};

// Per block, its kind: blocks of equal strength and cells share one, numbered in block order.
std::vector<int> BlockKinds(const ZelLevel& level);

// The board's need: the sum over board cells of 3 minus the pre-filled value.
int BoardNeed(const ZelLevel& level);
int BlockStrength(const ZelLevel& level);

SolveResult Solve(const ZelLevel& level, std::uint64_t solutionCap = 1'000'000, bool keepArrangements = false);

// Number of positions where block `index` lies wholly on the board and fits the pre-filled values
// alone.
int OpenPositions(const ZelLevel& level, int index);

}  // namespace ryn::zelgen
