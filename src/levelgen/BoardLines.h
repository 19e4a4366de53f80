// The lines a level's board shows: one per node pair joined by a drawn edge code. Warp links are
// not drawn, so they are no lines.
#pragma once

#include <vector>

#include "levelgen/SegmentGeometry.h"
#include "linerules/LevelModel.h"

namespace ryn::levelgen {

struct BoardLine {
    int a = -1;  // a < b
    int b = -1;
};

bool IsDrawnCode(int code);
std::vector<BoardLine> BoardLines(const LevelModel& level);
Point NodePoint(const LevelModel& level, int node);
Segment LineSegment(const LevelModel& level, const BoardLine& line);

}  // namespace ryn::levelgen
