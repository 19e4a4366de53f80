// Where nodes may stand and how far apart, in reference pixels of the 1080 x 1920 layout, origin at
// the bottom-left, y up, before screen margins: clear of the top bar and the bottom buttons. Sizes of
// the drawn pieces are the play scene's own, so the rules follow the board's real look.
#pragma once

#include "linerules/PieceSizes.h"

namespace ryn::levelgen::PlayArea {

inline constexpr int kMinX = 100;
inline constexpr int kMaxX = 980;
inline constexpr int kMinY = 380;
inline constexpr int kMaxY = 1500;

inline constexpr double kNodeRadius = PieceSizes::kNodeSize / 2.0;
// Room between two node discs, edge to edge, so a finger and the eye can tell them apart.
inline constexpr double kMinDiscGap = 60.0;
inline constexpr double kMinNodeDistance = 2.0 * kNodeRadius + kMinDiscGap;  // between any two node centres
inline constexpr double kLineClearance = 60.0;  // between a line and a node that is not its end

// A line that carries a sign (an arrow, the green arrow, the magenta O or X, the purple dots) is long
// enough to show it beside its nodes, and the sign keeps clear of every other line.
inline constexpr double kMinSignedLineLength = 250.0;
inline constexpr double kSignLineClearance = 30.0;

constexpr bool Contains(int x, int y) { return x >= kMinX && x <= kMaxX && y >= kMinY && y <= kMaxY; }

}  // namespace ryn::levelgen::PlayArea
