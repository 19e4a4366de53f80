// Grading by two solver runs.
#include "levelgen/LevelGrade.h"

#include "linesolver/Solver.h"

namespace ryn::levelgen {

namespace {

constexpr std::size_t kSolveBudget = 200'000;   // keeps every shipped level quick to solve
constexpr std::size_t kCountBudget = 2'000'000;

}  // namespace

std::optional<LevelGrade> GradeLevel(const LevelModel& level) {
    const SolveResult first = Solver(level, {true, 1, kSolveBudget}).Solve();
    if (!first.solved) return std::nullopt;
    const SolveResult counted = Solver(level, {true, kGradeSolutionCap, kCountBudget}).Solve();
    return LevelGrade{first.statesVisited, counted.solutions};
}

}  // namespace ryn::levelgen
