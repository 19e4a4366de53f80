// Writing and erasing the lines of a level being built. A level holds one green arrow, one purple
// line, one magenta node with its pair and one warp pair: a new one takes the place of the old,
// whose lines turn plain (a warp link, never drawn, goes). Node kinds follow the look of the shipped
// levels: the purple line's counter node is purple, the magenta node magenta, the warp ends yellow.
#pragma once

#include <optional>

#include "leveledit/LineKind.h"
#include "linerules/LevelModel.h"

namespace ryn::leveledit {

// Any cell of the pair holds something (a warp link included).
bool Joined(const LevelModel& level, int a, int b);

// Replaces whatever joined `from` and `to` with a line of `kind`; the level's special fields must
// be as the reader set them.
void WriteLine(LevelModel& level, int from, int to, LineKind kind);
void EraseLine(LevelModel& level, int a, int b);

// The purple line's counter, when the level has one.
std::optional<int> PurpleCounter(const LevelModel& level);
void SetPurpleCounter(LevelModel& level, int counter);

}  // namespace ryn::leveledit
