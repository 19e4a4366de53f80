// Which instruction text the day's level shows: a player who has not yet met one of its mechanics
// in the worlds (not cleared the level that introduces it) reads that mechanic's text on it; of
// several, the one introduced latest.
#pragma once

#include <optional>

#include "linerules/LevelModel.h"
#include "state/WorldProgress.h"

namespace ryn::DailyInstruction {

// The text's number (2 to 9, as the worlds' first showings number them), or none.
std::optional<int> For(const LevelModel& level, const WorldProgress& progress);

}  // namespace ryn::DailyInstruction
