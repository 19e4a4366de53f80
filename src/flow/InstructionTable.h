// Which instruction text a line-drawing level shows: the first time the player meets a mechanic,
// and again where a player may reach a later world without having met it.
#pragma once

#include <optional>

namespace ryn::InstructionTable {

// The number of the text (1 to 9) for this level, or none. `world1Progress` and `world2Progress`
// are the stored progress of worlds 1 and 2.
std::optional<int> For(int world, int level, int world1Progress, int world2Progress);

}  // namespace ryn::InstructionTable
