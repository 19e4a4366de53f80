// Builds one block level from a plan and a try number: a board shape, a way for every cell to reach
// 3, the layers of blocks that make it so (blocks of one layer never overlap; layers stack), and
// the blocks set out below the board where they start. The blocks as made are the solution, so the
// recorded fit positions always form one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "blockrules/ZelLevel.h"
#include "zelgen/LevelParams.h"

namespace ryn::zelgen {

// The first board row: rows 0 and 1 lie outside the drag area.
inline constexpr int kFirstBoardRow = 2;

// None when this try breaks the plan (block count, or no room to set the blocks out).
std::optional<ZelLevel> GenerateLevel(const LevelParams& params, std::uint32_t seed);

// Levels on the same board (shape and pre-filled values) look alike to a player: same key.
std::string LevelKey(const ZelLevel& level);

}  // namespace ryn::zelgen
