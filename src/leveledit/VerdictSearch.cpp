// Counting, then grading.
#include "leveledit/VerdictSearch.h"

#include "levelgen/Difficulty.h"
#include "linesolver/Solver.h"

namespace ryn::leveledit {

std::optional<Verdict> SearchVerdict(const LevelModel& level, const std::atomic<bool>& cancel) {
    if (level.numEdge == 0) return Verdict{};
    SolverOptions options;
    options.solutionCap = kWaysCap;
    options.cancel = &cancel;
    const SolveResult result = Solver(level, options).Solve();
    if (cancel) return std::nullopt;
    Verdict verdict;
    if (!result.solved) {
        verdict.kind = result.exhausted ? VerdictKind::Undecided : VerdictKind::Uncleared;
        return verdict;
    }
    verdict.kind = VerdictKind::Clearable;
    verdict.ways = result.solutions;
    verdict.atLeast = result.exhausted || result.solutions >= kWaysCap;
    verdict.solution = result.solution;
    verdict.difficulty = levelgen::MeasureDifficulty(level).figure;
    if (cancel) return std::nullopt;
    return verdict;
}

}  // namespace ryn::leveledit
