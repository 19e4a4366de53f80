// The kinds of line the editor's palette offers, and how each is written into the two cells of a line.
#pragma once

namespace ryn::leveledit {

enum class LineKind {
    Plain,
    Double,
    OneWay,  // from the node the drag began at to the node it ended at
    Orange,
    GreenArrow,
    Purple,   // its counter shows at the node the drag began at
    Magenta,  // the first from a node is its open line, the second its closed line
    Warp,     // the warp pair: not drawn, the stroke jumps between its ends
};

// A new purple line starts locked for one arrival, so it reads as purple at once.
inline constexpr int kNewPurpleCounter = 1;

}  // namespace ryn::leveledit
