// Whether a level needs one of its mechanics, so the level that shows it first teaches it: taking
// the element away or making it plain must make the level unsolvable, or (for the elements that
// only forbid, like an arrow) must let through at least twice the clearing strokes.
//   double line  made plain: unsolvable          one-way line  made two-way: twice the strokes
//   orange line  removed: unsolvable             warp pair     link removed: unsolvable
//   green arrow  made a fixed arrow: unsolvable or twice the strokes
//   magenta node open line plain, closed line removed: unsolvable or twice the strokes
//   purple line  made plain: twice the strokes   warp maker    made ordinary: unsolvable
#pragma once

#include "linerules/LevelModel.h"
#include "linerules/Mechanic.h"

namespace ryn::levelgen {

bool NeedsMechanic(const LevelModel& level, Mechanic m);

}  // namespace ryn::levelgen
