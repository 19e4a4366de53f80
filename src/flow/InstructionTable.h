// Which instruction text a line-drawing level shows: the game's own on the very first level, each
// mechanic's on its first level in the mechanics' schedule (linerules/Mechanic.h), and again on its
// reminder level while the player has not cleared that first level.
#pragma once

#include <optional>

#include "linerules/Mechanic.h"
#include "state/WorldProgress.h"

namespace ryn::InstructionTable {

// The game's own text and one per mechanic, in the schedule's order.
inline constexpr int kTexts = 1 + kMechanicCount;

// The number of the text (1 to kTexts) for this level, or none. `progress` is the stored progress of
// every world.
std::optional<int> For(int world, int level, const WorldProgress& progress);

}  // namespace ryn::InstructionTable
