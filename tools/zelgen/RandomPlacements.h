// How often random placements clear a block level: an uninformed player draws every move uniformly
// among all fitting placements (wholly on the board) of all blocks left, until the board clears or
// nothing fits. Since the blocks' strengths add up to exactly what the board lacks, a walk can only
// clear while every block it put down lies where some solution has it. So each walk takes only such
// moves, drawn alike, and carries the share of them among all moves as its weight: the mean weight
// is the chance itself in expectation, and chances far below one in the number of walks are still
// measured. The walks are seeded, so a file always gets the same figure.
#pragma once

#include "blockrules/ZelLevel.h"

namespace ryn::zelgen {

inline constexpr int kRandomPlacementWalks = 400;

double RandomPlacementsClear(const ZelLevel& level);

}  // namespace ryn::zelgen
