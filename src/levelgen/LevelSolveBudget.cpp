// One pruned search within the budget.
#include "levelgen/LevelSolveBudget.h"

#include "linesolver/Solver.h"

namespace ryn::levelgen {

bool QuickToSolve(const LevelModel& level) {
    SolverOptions options;
    options.stateBudget = kSolveBudget;
    return Solver(level, options).Solve().solved;
}

}  // namespace ryn::levelgen
