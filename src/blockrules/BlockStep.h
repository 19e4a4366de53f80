// The block mode's enumerations: a block's colour step, the colour roles of the board, and the two
// editor modes that no behaviour uses. A value on the board names the step it shows.
#pragma once

#include <optional>
#include <string_view>

namespace ryn {

// A block's strength is its step + 1.
enum class Block { STEP1 = 0, STEP2 = 1, STEP3 = 2 };

enum class Map { STEP0 = 0, OUTLINE = 1, OUTLINE_BLOCK = 2 };

enum class MapMode { DISABLED = 0, CREATE = 1, ERASE = 2 };
enum class BlockMode { DISABLED = 0, CREATE = 1, ERASE = 2, MOVE = 3 };

inline constexpr int StrengthOf(Block step) { return static_cast<int>(step) + 1; }

// The step whose colour a cell value shows: 1, 2, 3 or more; none for 0 or less (the image keeps
// its colour).
inline constexpr std::optional<Block> StepOfValue(int value) {
    if (value <= 0) return std::nullopt;
    if (value >= 3) return Block::STEP3;
    return static_cast<Block>(value - 1);
}

// "STEP1", "STEP2" or "STEP3", exactly so spelled.
std::optional<Block> ParseStepName(std::string_view name);
std::string_view StepName(Block step);

}  // namespace ryn
