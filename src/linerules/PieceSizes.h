// The sizes of the board's pieces that decide where a level may place its nodes and signs, in
// reference pixels of the 1080 x 1920 layout: the play scene draws them at these sizes and the level
// generator keeps nodes and signs apart by them, so both read them from here.
#pragma once

namespace ryn::PieceSizes {

inline constexpr float kNodeSize = 120;          // node circle diameter
inline constexpr float kArrowLength = 62;        // one-way arrows, along their line
inline constexpr float kGreenArrowLength = 78;
inline constexpr float kMagentaSignSize = 64;

}  // namespace ryn::PieceSizes
