// Renumbered searches and their geometric mean.
#include "levelgen/SolverEffort.h"

#include <cmath>
#include <numeric>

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

// The geometric mean of the states per first solution over the numberings; `solvedAll` tells whether
// each cleared within the budget.
double Effort(const LevelModel& level, std::size_t budget, bool& solvedAll) {
    SolverOptions options;
    options.stateBudget = budget;
    SeededRandom rng(kSeed);
    std::vector<int> numbers(static_cast<std::size_t>(level.numNode));
    std::iota(numbers.begin(), numbers.end(), 0);
    double logSum = 0.0;
    solvedAll = true;
    for (int n = 0; n < kEffortNumberings; ++n) {
        const SolveResult r = Solver(n == 0 ? level : Renumbered(level, numbers), options).Solve();
        solvedAll = solvedAll && r.solved;
        logSum += PortableLog(static_cast<double>(std::max<std::size_t>(r.statesVisited, 1)));
        for (std::size_t i = numbers.size(); i > 1; --i)
            std::swap(numbers[i - 1], numbers[rng.Below(static_cast<std::uint32_t>(i))]);
    }
    return PortableExp(logSum / kEffortNumberings);
}

}  // namespace

double SolverEffort(const LevelModel& level) {
    bool solvedAll = false;
    return Effort(level, kSolveBudget, solvedAll);
}

std::optional<double> SolverEffortWithin(const LevelModel& level, std::size_t budget) {
    bool solvedAll = false;
    const double effort = Effort(level, budget, solvedAll);
    if (!solvedAll) return std::nullopt;
    return effort;
}

}  // namespace ryn::levelgen
