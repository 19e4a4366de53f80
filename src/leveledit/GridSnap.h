// The editor's optional grid: the shipped boards stand on a 20-pixel grid of the reference layout,
// and a coarser one lines nodes up by eye without a ruler.
#pragma once

namespace ryn::leveledit {

inline constexpr int kGridStep = 40;

constexpr int Snapped(int v) { return (v >= 0 ? v + kGridStep / 2 : v - kGridStep / 2) / kGridStep * kGridStep; }

}  // namespace ryn::leveledit
