// Whether a level asks nothing of the player: every stroke, from any start and by any steps, ends
// in a clear (it can never get stuck). Found by searching for a stroke that gets stuck; boards too
// big to search through count as asking something.
#pragma once

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

bool AnyStrokeClears(const LevelModel& level);

}  // namespace ryn::levelgen
