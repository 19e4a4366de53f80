// Every shipped level is quick to solve: the solver (which the game may run on a stroke in
// progress) finds a clearing stroke within this many states.
#pragma once

#include <cstddef>

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

inline constexpr std::size_t kSolveBudget = 200'000;

bool QuickToSolve(const LevelModel& level);

}  // namespace ryn::levelgen
