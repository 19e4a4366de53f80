// Builds the 20 block levels from their plans, in order. Each level gathers a handful of
// candidates from successive tries, none on a board already used, that keep its rules: from
// level 4 on random placements clear it at most once in 2,000 (verify allows 1 in 1,000) and it is
// at least as hard as the level before by the difficulty figure. It takes the candidate of median figure among them, so
// difficulty follows the plans rather than the luck of one try; level 20 takes its hardest.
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
