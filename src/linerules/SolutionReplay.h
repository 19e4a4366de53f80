// Plays a list of step entries through the stroke rules, as the game's solution display expects
// them to be played: the check every shipped level's solution must pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "linerules/LevelModel.h"

namespace ryn {

struct ReplayResult {
    bool cleared = false;       // the last entry brought the edge count to the level's
    std::size_t stoppedAt = 0;  // index of the first entry the rules refused or recorded
                                // differently; the entry count when all were played
};

// Entry 0 starts the stroke; an entry of 1000 or more makes the warp; every other entry is a step.
// The entry the rules record must equal the given one (so a double-edge mark must be right).
ReplayResult ReplaySolution(const LevelModel& level, const std::vector<std::int32_t>& entries);

}  // namespace ryn
