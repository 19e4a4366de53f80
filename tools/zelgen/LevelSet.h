// Builds the 20 block levels from their plans: for each level a handful of candidates from
// successive tries, none on a board already used, and the one of median grade among them, so
// difficulty follows the plans rather than the luck of one try.
#pragma once

#include <vector>

#include "blockrules/ZelLevel.h"
#include "zelgen/ZelGrade.h"

namespace ryn::zelgen {

struct BuiltLevel {
    int level = 0;
    ZelLevel model;
    LevelGrade grade;
};

inline constexpr int kCandidates = 9;
inline constexpr int kMaxTries = 4000;

// Levels 1 to 20 in order; a level that found no candidate is missing (and reported by the caller).
std::vector<BuiltLevel> BuildLevelSet();

}  // namespace ryn::zelgen
