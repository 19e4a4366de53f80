// Guesswork grading and the rank correlation of a run of grades.
#include "zelgen/ZelGrade.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "zelgen/ZelSolver.h"

namespace ryn::zelgen {

namespace {

// log2 of the product of factorials of the block kinds' sizes: how many ordered arrangements each
// distinct one stands for.
double KindPermutationBits(const ZelLevel& level) {
    std::map<std::pair<int, std::vector<std::pair<int, int>>>, int> kinds;
    for (const BlockData& b : level.blocks) {
        std::vector<std::pair<int, int>> cells;
        for (const SingleBlockData& c : b.singleBlockList) cells.emplace_back(c.rowId, c.columnId);
        std::sort(cells.begin(), cells.end());
        ++kinds[{b.Value, cells}];
    }
    double bits = 0;
    for (const auto& [kind, count] : kinds) {
        for (int i = 2; i <= count; ++i) bits += std::log2(static_cast<double>(i));
    }
    return bits;
}

std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        const double mean = (static_cast<double>(i) + static_cast<double>(j)) / 2 + 1;
        for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = mean;
        i = j + 1;
    }
    return ranks;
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
    ZelGrid layers{};
    for (const BlockData& b : level.blocks) {
        for (const SingleBlockData& c : b.singleBlockList) ++layers[b.fitPositionRow + c.rowId][b.fitPositionColumn + c.columnId];
    }
    for (const auto& row : layers) g.stackedCells += static_cast<int>(std::count_if(row.begin(), row.end(), [](int n) { return n > 1; }));
    for (int i = 0; i < g.blocks; ++i) g.placementBits += std::log2(std::max(1, OpenPositions(level, i)));
    const SolveResult solved = Solve(level);
    g.solutions = solved.solutions;
    g.nodes = solved.nodes;
    g.solutionBits = solved.solutions > 0 ? std::log2(static_cast<double>(solved.solutions)) + KindPermutationBits(level) : 0;
    g.score = g.placementBits - g.solutionBits;
    return g;
}

double RankCorrelationWithOrder(const std::vector<double>& scores) {
    const std::size_t n = scores.size();
    if (n < 2) return 1;
    std::vector<double> order(n);
    std::iota(order.begin(), order.end(), 1.0);
    const std::vector<double> a = Ranks(scores);
    const double mean = (static_cast<double>(n) + 1) / 2;
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sab += (a[i] - mean) * (order[i] - mean);
        saa += (a[i] - mean) * (a[i] - mean);
        sbb += (order[i] - mean) * (order[i] - mean);
    }
    return saa > 0 ? sab / std::sqrt(saa * sbb) : 0;
}

}  // namespace ryn::zelgen
