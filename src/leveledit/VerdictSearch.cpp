// Counting, then grading.
#include "leveledit/VerdictSearch.h"

#include <algorithm>
#include <thread>

#include "levelgen/Difficulty.h"
#include "levelgen/SolverEffort.h"
#include "linesolver/Solver.h"

namespace ryn::leveledit {

namespace {

// The grade waits on six renumbered searches and the simulated players: side by side, as many as
// the machine runs at once, the hardest shipped board is graded in well under the goal's 100 ms.
unsigned GradingThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(levelgen::kEffortNumberings + 1));
}

}  // namespace

std::optional<Verdict> CountWays(const LevelModel& level, const std::atomic<bool>& cancel) {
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
    return verdict;
}

bool Grade(const LevelModel& level, Verdict& verdict, const std::atomic<bool>& cancel) {
    const double figure = levelgen::MeasureDifficulty(level, GradingThreads(), &cancel).figure;
    if (cancel) return false;
    verdict.difficulty = figure;
    verdict.graded = true;
    return true;
}

std::optional<Verdict> SearchVerdict(const LevelModel& level, const std::atomic<bool>& cancel) {
    std::optional<Verdict> verdict = CountWays(level, cancel);
    if (verdict && verdict->kind == VerdictKind::Clearable) Grade(level, *verdict, cancel);
    if (cancel) return std::nullopt;
    return verdict;
}

}  // namespace ryn::leveledit
