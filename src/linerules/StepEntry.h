// Step entries of a stroke or solution: a node number, +100 when a double edge kept one crossing,
// +1000 for the step that made the warp.
#pragma once

#include <cstdint>

namespace ryn::StepEntry {

inline constexpr std::int32_t DoubleKeptMark = 100;
inline constexpr std::int32_t WarpMadeMark = 1000;

constexpr std::int32_t Decode(std::int32_t v) {
    if (v >= WarpMadeMark) return v - WarpMadeMark;
    if (v >= DoubleKeptMark) return v - DoubleKeptMark;
    return v;
}

}  // namespace ryn::StepEntry
