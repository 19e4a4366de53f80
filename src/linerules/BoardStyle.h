// Which matrix cells the board draws as edge lines, and the edge-colour index of every line, arrow
// and stroke segment. Plain rules, shared by the level reader's drawing and the tests.
#pragma once

#include <cstdint>
#include <optional>

#include "linerules/StrokeSegment.h"

namespace ryn {

struct BoardLook {
    bool black = false;        // black theme
    bool colourBlind = false;  // colour-blind mode
};

struct EdgeLine {
    int colorIndex = 0;    // into the edge colour list
    bool arrow = false;    // a one-way edge: an arrow from row to column
    bool doubled = false;  // a double edge: two parallel strokes
};

// The line drawn for cell [r][c] holding v, with w in cell [c][r]; nothing when the pair's line is
// drawn from its other cell or never drawn (warp links, reversed arrows, the purple edge).
std::optional<EdgeLine> EdgeLineOf(std::int32_t v, std::int32_t w, std::int32_t r, std::int32_t c, BoardLook look);

// The colour index of a stroke segment.
int SegmentColorIndex(SegmentKind kind, BoardLook look);
// The colour index of the green arrow sign, and of the purple edge line in every look.
int GreenArrowColorIndex(BoardLook look);
int PurpleEdgeColorIndex();
// The counter a purple edge cell shows; the edge is locked while it is above 0.
std::int32_t PurpleCounterOf(std::int32_t cell);

}  // namespace ryn
