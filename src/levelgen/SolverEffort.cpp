// Renumbered searches and their geometric mean.
#include "levelgen/SolverEffort.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <thread>

#include "levelgen/LevelSolveBudget.h"
#include "levelgen/PortableMath.h"
#include "levelgen/SeededRandom.h"
#include "linesolver/Solver.h"

namespace ryn::levelgen {

namespace {

constexpr std::uint32_t kSeed = 0x52594E53u;

}  // namespace

LevelModel Renumbered(const LevelModel& level, const std::vector<int>& newNumber) {
    LevelModel out = level;
    const auto map = [&](std::int32_t node) { return node < 0 ? node : newNumber[static_cast<std::size_t>(node)]; };
    for (std::int32_t* field :
         {&out.warp1, &out.warp2, &out.greensrc, &out.greendest, &out.magentasrc, &out.magentao, &out.magentax,
          &out.purplesrc, &out.purpledest, &out.warpmakersrc, &out.warpmakerdest}) {
        *field = map(*field);
    }
    out.Edge = {};
    for (int a = 0; a < level.numNode; ++a) {
        out.nodeList[static_cast<std::size_t>(map(a))] = level.nodeList[static_cast<std::size_t>(a)];
        for (int b = 0; b < level.numNode; ++b) out.SetEdge(map(a), map(b), level.GetEdge(a, b));
    }
    out.Solution.clear();
    return out;
}

namespace {

// The geometric mean of the states per first solution over the numberings, searched on up to `threads`
// threads; `solvedAll` tells whether each cleared within the budget. Once `cancel` turns true the
// searches stop and the figure means nothing; with `stopAtFailure` the first numbering that fails to
// clear stops the rest too, for a caller that wants no figure then.
double Effort(const LevelModel& level, std::size_t budget, unsigned threads, const std::atomic<bool>* cancel,
              bool stopAtFailure, bool& solvedAll) {
    SeededRandom rng(kSeed);
    std::vector<int> numbers(static_cast<std::size_t>(level.numNode));
    std::iota(numbers.begin(), numbers.end(), 0);
    std::vector<LevelModel> numberings;
    for (int n = 0; n < kEffortNumberings; ++n) {
        numberings.push_back(n == 0 ? level : Renumbered(level, numbers));
        for (std::size_t i = numbers.size(); i > 1; --i)
            std::swap(numbers[i - 1], numbers[rng.Below(static_cast<std::uint32_t>(i))]);
    }
    std::vector<SolveResult> results(numberings.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto run = [&] {
        SolverOptions options;
        options.stateBudget = budget;
        options.cancel = cancel;
        for (std::size_t i = next++; i < numberings.size() && !(stopAtFailure && failed); i = next++) {
            results[i] = Solver(numberings[i], options).Solve();
            if (!results[i].solved) failed = true;
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < std::min<unsigned>(threads, kEffortNumberings); ++t) pool.emplace_back(run);
    run();
    for (std::thread& t : pool) t.join();
    // Summed in numbering order, so the figure is the same on any number of threads.
    double logSum = 0.0;
    solvedAll = true;
    for (const SolveResult& r : results) {
        solvedAll = solvedAll && r.solved;
        logSum += PortableLog(static_cast<double>(std::max<std::size_t>(r.statesVisited, 1)));
    }
    return PortableExp(logSum / kEffortNumberings);
}

}  // namespace

double SolverEffort(const LevelModel& level, unsigned threads, const std::atomic<bool>* cancel) {
    bool solvedAll = false;
    return Effort(level, kSolveBudget, threads, cancel, false, solvedAll);
}

std::optional<double> SolverEffortWithin(const LevelModel& level, std::size_t budget) {
    bool solvedAll = false;
    const double effort = Effort(level, budget, 1, nullptr, true, solvedAll);
    if (!solvedAll) return std::nullopt;
    return effort;
}

}  // namespace ryn::levelgen
