// The three measures, their figure and the guesswork.
#include "zelgen/ZelGrade.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "levelgen/PortableMath.h"
#include "zelgen/BlockPlayers.h"
#include "zelgen/RandomPlacements.h"
#include "zelgen/ZelSolver.h"

namespace ryn::zelgen {

namespace {

// log2 of the product of factorials of the block kinds' sizes: how many ordered arrangements each
// distinct one stands for.
double KindPermutationBits(const ZelLevel& level) {
    // Blocks are of one kind when strength and cell offsets agree. Kinds of 3 and 2 blocks give
    // log2(3!) + log2(2!), about 2.58 + 1 = 3.58 bits.
    std::map<std::pair<int, std::vector<std::pair<int, int>>>, int> kinds;
    for (const BlockData& b : level.blocks) {
        std::vector<std::pair<int, int>> cells;
        for (const SingleBlockData& c : b.singleBlockList) cells.emplace_back(c.rowId, c.columnId);
        // The map compares lists in order, so the same shape with its cells listed differently
        // would otherwise count as two kinds.
        std::sort(cells.begin(), cells.end());
        ++kinds[{b.Value, cells}];
    }
    double bits = 0;
    for (const auto& [kind, count] : kinds) {
        for (int i = 2; i <= count; ++i) bits += levelgen::PortableLog2(static_cast<double>(i));
    }
    return bits;
}

}  // namespace

LevelGrade GradeLevel(const ZelLevel& level) {
    LevelGrade g;
    g.blocks = static_cast<int>(level.blocks.size());
    for (int r = 0; r < kZelRows; ++r) {
        for (int c = 0; c < kZelColumns; ++c) {
            if (level.shape[r][c] != 1) continue;
            ++g.boardCells;
            if (level.values[r][c] > 0) ++g.prefilledCells;
        }
    }
    // Counts blocks per cell at their recorded fit positions, so the figure describes that one
    // solution.
    ZelGrid layers{};
    for (const BlockData& b : level.blocks) {
        for (const SingleBlockData& c : b.singleBlockList)
            ++layers[b.fitPositionRow + c.rowId][b.fitPositionColumn + c.columnId];
    }
    for (const auto& row : layers)
        g.stackedCells += static_cast<int>(std::count_if(row.begin(), row.end(), [](int n) { return n > 1; }));
    // A block with no open position counts as one, which adds 0 bits and keeps the logarithm
    // finite.
    for (int i = 0; i < g.blocks; ++i) g.placementBits += levelgen::PortableLog2(std::max(1, OpenPositions(level, i)));
    const SolveResult solved = Solve(level);
    g.solutions = solved.solutions;
    g.nodes = solved.nodes;
    // Solutions are counted with like blocks interchangeable, while placementBits counts block by
    // block; the permutation bits put both on the same footing.
    g.solutionBits = solved.solutions > 0
                         ? levelgen::PortableLog2(static_cast<double>(solved.solutions)) + KindPermutationBits(level)
                         : 0;
    g.score = g.placementBits - g.solutionBits;
    g.playerTries = GradeForBlockPlayers(level).difficulty;
    g.randomChance = RandomPlacementsClear(level);
    const double effort = static_cast<double>(std::max<std::uint64_t>(g.nodes, 1));
    // The cube root of the three measures' product. Tries of 4, a chance of 0.02 and 320 nodes
    // give 4 * 50 * 320 = 64000, so a figure of 40.
    g.figure = levelgen::PortableCbrt(g.playerTries / g.randomChance * effort);
    return g;
}

}  // namespace ryn::zelgen
