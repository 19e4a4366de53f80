// Writes a level in the game's file format: the solution text first, the graph text second, every
// token followed by one space, node kinds by name.
#pragma once

#include <string>

#include "linepuzzle/LevelModel.h"

namespace ryn::levelgen {

// e.g. <level><solution>0 1 2 0 </solution><graph>3 3 BLUE 540 400 ... </graph></level> and a line break.
std::string WriteLevelText(const LevelModel& level);

}  // namespace ryn::levelgen
