// Where nodes may stand and how far apart, in reference pixels of the 1080 x 1920 layout, origin at
// the bottom-left, y up, before screen margins: clear of the top bar and the bottom buttons.
#pragma once

namespace ryn::levelgen::PlayArea {

inline constexpr int kMinX = 100;
inline constexpr int kMaxX = 980;
inline constexpr int kMinY = 380;
inline constexpr int kMaxY = 1500;

inline constexpr double kMinNodeDistance = 150.0;  // between any two nodes
inline constexpr double kLineClearance = 60.0;     // between a line and a node that is not its end

constexpr bool Contains(int x, int y) { return x >= kMinX && x <= kMaxX && y >= kMinY && y <= kMaxY; }

}  // namespace ryn::levelgen::PlayArea
