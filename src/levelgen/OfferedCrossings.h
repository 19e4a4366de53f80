// The counted crossings a level's lines offer in all: one per plain line, two per double line, one
// each for the green arrow and the purple line, one for the magenta node's pair of lines (using one
// closes the other). Orange lines and warps offer none. A level whose edge count equals this asks
// the player to use up every line.
#pragma once

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

int OfferedCrossings(const LevelModel& level);

}  // namespace ryn::levelgen
