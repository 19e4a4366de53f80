// What a block level is made from: the board's bounding box and how much of its edge is carved
// away, how its cells reach 3 (one block of 3, a 2 over a 1, three 1s, or a pre-filled start), the
// largest block and the number of blocks wanted.
#pragma once

#include <cstdint>

namespace ryn::zelgen {

struct LevelParams {
    int rows = 2;
    int columns = 3;
    int carve = 0;            // edge cells taken away from the rectangle
    bool mirror = true;       // carved symmetrically, left against right
    double share21 = 0;       // share of cells filled by a 2 over a 1
    double share111 = 0;      // share of cells filled by three 1s
    double sharePrefill = 0;  // share of cells that start with 1 or 2
    int maxPiece = 4;         // cells of the largest block
    int minBlocks = 2;
    int maxBlocks = 3;
};

struct LevelPlan {
    int level = 1;
    std::uint32_t seed = 0;
    LevelParams params;
};

}  // namespace ryn::zelgen
