// The board rules every shipped level keeps: nodes inside the play area with room between their discs,
// no line through a node it does not join, no two lines lying on each other, every sign in view.
#pragma once

#include <optional>
#include <string>

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

// The first broken rule, described; nothing when the board is sound.
std::optional<std::string> CheckGeometry(const LevelModel& level);

}  // namespace ryn::levelgen
