// How hard a level is to search: the solver's effort counting its solutions up to a cap, and its
// effort finding the first one. Levels too costly to grade are not shipped.
#pragma once

#include <cstddef>
#include <optional>

#include "linepuzzle/LevelModel.h"

namespace ryn::levelgen {

inline constexpr std::size_t kGradeSolutionCap = 200;

struct LevelGrade {
    std::size_t effort = 0;       // states visited counting solutions up to the cap
    std::size_t solutions = 0;    // at most the cap
    std::size_t solveStates = 0;  // states visited finding one solution
};

// Nothing when the level has no solution or a search ran out of budget.
std::optional<LevelGrade> GradeLevel(const LevelModel& level);

}  // namespace ryn::levelgen
