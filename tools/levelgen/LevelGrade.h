// How hard a level is to search: the solver's effort finding a solution (states visited, trying the
// start nodes in order) and how many solutions it counts up to a cap. Levels too costly to solve are
// not shipped.
#pragma once

#include <cstddef>
#include <optional>

#include "linepuzzle/LevelModel.h"

namespace ryn::levelgen {

inline constexpr std::size_t kGradeSolutionCap = 200;

struct LevelGrade {
    std::size_t effort = 0;     // states visited finding one solution
    std::size_t solutions = 0;  // clearing strokes, at most the cap
};

// Nothing when the level has no solution or the search ran out of budget.
std::optional<LevelGrade> GradeLevel(const LevelModel& level);

}  // namespace ryn::levelgen
