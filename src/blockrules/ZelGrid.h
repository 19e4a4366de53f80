// The 20 x 12 grid of the block mode, addressed (row, column) from the top-left cell, and the
// inclusive rectangle of it that a level describes.
#pragma once

#include <array>

namespace ryn {

inline constexpr int kZelRows = 20;
inline constexpr int kZelColumns = 12;

using ZelGrid = std::array<std::array<int, kZelColumns>, kZelRows>;

inline constexpr bool InZelGrid(int row, int column) {
    return row >= 0 && row < kZelRows && column >= 0 && column < kZelColumns;
}

inline void ClearGrid(ZelGrid& grid) {
    for (auto& row : grid) row.fill(0);
}

// Inclusive first and last rows and columns.
struct CellRect {
    int row1 = 0;
    int row2 = -1;
    int col1 = 0;
    int col2 = -1;

    bool Contains(int row, int column) const { return row1 <= row && row <= row2 && col1 <= column && column <= col2; }
    bool operator==(const CellRect&) const = default;
};

}  // namespace ryn
