// Checks the shipped block levels: each file reads with the game's reader; the board lies inside
// the drag area; the blocks start inside it without any cell above 3; the recorded fit positions,
// played through the game's rules, clear the board; the level is tight and the solver solves it;
// levels 1 to 3 hold two or three blocks. Over the set: all 20 exist, no two share a board, and the
// grade rises with the level number (rank correlation at least 0.8).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "blockrules/ZelLevel.h"

namespace ryn::zelgen {

inline constexpr double kMinRankCorrelation = 0.8;

// Faults of one level; empty when it passes.
std::vector<std::string> VerifyLevel(int number, const ZelLevel& level);
// Faults of the level files in `folder` (1.txt to 20.txt), each line naming its file.
std::vector<std::string> VerifyFolder(const std::filesystem::path& folder);

}  // namespace ryn::zelgen
