// The values a matrix cell holds: what a stroke may do going from the row's node to the column's.
#pragma once

#include <cstdint>
#include <optional>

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

// What the reverse cell [b][a] must hold when [a][b] holds `code`, for the rules to treat the two
// cells as one line; nothing when any value serves. Undo gives back what a step took from both cells,
// so a pair the rules never made cannot be put back as it was:
// - crossing an open magenta edge either way empties both cells, and undo refills them with 3 and 1;
// - a closed magenta edge leads nowhere back: the marks' swap on arrival is undone only for arrivals
//   not made along a magenta edge;
// - turning the green arrow writes 1, then 0, into its reverse cell;
// - crossing an open purple edge empties both cells, and undo refills both with 10.
constexpr std::optional<std::int32_t> RequiredReverse(std::int32_t code) {
    switch (code) {
        case MagentaOpen: return Plain;
        case MagentaClosed: return None;
        case GreenArrow: return None;
        case PurpleOpen: return PurpleOpen;
        default: return std::nullopt;
    }
}

}  // namespace ryn::EdgeCode
