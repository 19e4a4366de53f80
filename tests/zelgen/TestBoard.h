// Small block levels for the zelgen tests: an empty board and the blocks to fill it.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "blockrules/ZelLevel.h"

namespace ryn::zelgen {

// A board of `rows` x `columns` at (2, 0), every cell empty, and the given blocks set out from row 10.
inline ZelLevel Board(int rows, int columns,
                      const std::vector<std::pair<Block, std::vector<SingleBlockData>>>& blocks) {
    ZelLevel level;
    level.rect = {2, 2 + rows - 1, 0, columns - 1};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) level.shape[2 + r][c] = 1;
    }
    int id = 0;
    for (const auto& [step, cells] : blocks) {
        int sr = 0, sc = 0;
        for (const SingleBlockData& cell : cells) {
            sr = std::max(sr, cell.rowId + 1);
            sc = std::max(sc, cell.columnId + 1);
        }
        level.blocks.push_back(MakeBlock(id, step, sr, sc, 2, 0, 10 + 3 * (id / 3), 4 * (id % 3), cells));
        ++id;
    }
    return level;
}

inline const std::vector<SingleBlockData> kDomino{{0, 0}, {0, 1}};
inline const std::vector<SingleBlockData> kSquare{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
inline const std::vector<SingleBlockData> kCell{{0, 0}};

}  // namespace ryn::zelgen
