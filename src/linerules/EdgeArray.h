// One row of an edge matrix, and the 30 x 30 matrix made of such rows.
#pragma once

#include <array>
#include <cstdint>

namespace ryn {

inline constexpr int kMaxNode = 30;

struct EdgeArray {
    std::array<std::int32_t, kMaxNode> column{};
    bool operator==(const EdgeArray&) const = default;
};

using EdgeMatrix = std::array<EdgeArray, kMaxNode>;

constexpr bool IsNodeIndex(std::int32_t n) { return n >= 0 && n < kMaxNode; }

// Cell [r][c], or 0 when either index lies outside the matrix (absent special nodes are -1).
constexpr std::int32_t CellOf(const EdgeMatrix& m, std::int32_t r, std::int32_t c) {
    return IsNodeIndex(r) && IsNodeIndex(c) ? m[r].column[c] : 0;
}

}  // namespace ryn
