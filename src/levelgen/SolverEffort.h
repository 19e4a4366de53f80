// How much searching a level takes: the states the pruned solver enters before its first clearing
// stroke. The solver tries start nodes and steps in node-number order, so one count says as much
// about how the file happens to number its nodes as about the board; the effort is the geometric
// mean over several seeded renumberings, the same every time for the same file.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

inline constexpr int kEffortNumberings = 6;

// The level with node i renumbered to newNumber[i] (a permutation): the same board, the same rules.
// The solution is left out; it names the old numbers.
LevelModel Renumbered(const LevelModel& level, const std::vector<int>& newNumber);

// States per first solution, at least 1; a numbering the solver cannot clear within the level
// budget counts as the budget. The numberings may be searched on up to `threads` threads at once.
// Once `cancel` turns true the searches stop and the figure means nothing.
double SolverEffort(const LevelModel& level, unsigned threads = 1, const std::atomic<bool>* cancel = nullptr);
// The same effort when every numbering clears within `budget` states (so the figure is the one
// above); nothing when one does not. Bounds the time a search spends on one level.
std::optional<double> SolverEffortWithin(const LevelModel& level, std::size_t budget);

}  // namespace ryn::levelgen
