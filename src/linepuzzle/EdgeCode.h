// The values a matrix cell holds: what a stroke may do going from the row's node to the column's.
#pragma once

#include <cstdint>

namespace ryn::EdgeCode {

inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Plain = 1;
inline constexpr std::int32_t Double = 2;
inline constexpr std::int32_t MagentaOpen = 3;
inline constexpr std::int32_t MagentaClosed = 4;
inline constexpr std::int32_t WarpLink = 5;
inline constexpr std::int32_t MadeWarpLink = 6;
inline constexpr std::int32_t GreenArrow = 7;
inline constexpr std::int32_t Orange = 8;
inline constexpr std::int32_t GreenReversed = 9;
inline constexpr std::int32_t PurpleOpen = 10;  // 10 + n: purple edge with counter n, locked while n > 0
// The board's counter label shows one digit, so a level counts down from 9 at the most.
inline constexpr std::int32_t MaxPurpleCounter = 9;
inline constexpr std::int32_t Highest = PurpleOpen + MaxPurpleCounter;

}  // namespace ryn::EdgeCode
