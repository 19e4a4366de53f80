// Grading by two solver runs.
#include "levelgen/LevelGrade.h"

#include "levelgen/Solver.h"

namespace ryn::levelgen {

namespace {

constexpr std::size_t kCountBudget = 3'000'000;
constexpr std::size_t kSolveBudget = 300'000;  // keeps every shipped level quick to solve

}  // namespace

std::optional<LevelGrade> GradeLevel(const LevelModel& level) {
    const SolveResult counted = Solver(level, {true, kGradeSolutionCap, kCountBudget}).Solve();
    if (!counted.solved || counted.exhausted) return std::nullopt;
    const SolveResult first = Solver(level, {true, 1, kSolveBudget}).Solve();
    if (!first.solved) return std::nullopt;
    return LevelGrade{counted.statesVisited, counted.solutions, first.statesVisited};
}

}  // namespace ryn::levelgen
