// Checks the shipped block levels: each file reads with the game's reader; the board lies inside
// the drag area; the blocks start inside it without any cell above 3; the recorded fit positions,
// played through the game's rules, clear the board; the level is tight and the solver solves it;
// levels 1 to 3 hold two or three blocks. Over the set: all 20
// exist, no two share a board, the guesswork score rises with the level number (rank correlation
// at least 0.8), and the difficulty only climbs: from level 4 on each level is at least as hard as
// the one before by the figure, level 20 is the hardest, and random placements clear a level from
// 4 on at most once in 1,000.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "blockrules/ZelLevel.h"
#include "zelgen/ZelGrade.h"

namespace ryn::zelgen {

inline constexpr double kMinRankCorrelation = 0.8;
inline constexpr int kTeachingLevels = 3;
inline constexpr double kMostRandomChance = 1e-3;

// Faults of one level; empty when it passes.
std::vector<std::string> VerifyLevel(int number, const ZelLevel& level);
// Faults of the set's ramp: `grades` of levels 1 to 20 in order.
std::vector<std::string> VerifyRamp(const std::vector<LevelGrade>& grades);
// Faults of the level files in `folder` (1.txt to 20.txt), each line naming its file.
std::vector<std::string> VerifyFolder(const std::filesystem::path& folder);

}  // namespace ryn::zelgen
