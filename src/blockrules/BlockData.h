// One block of a level and its cells. The three cell lists hold equal offsets in equal order; each
// entry names the scene object that draws that cell in its own copy (block, shadow or hint) by the
// object's id, 0 while none is made, so these records stay free of the engine.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "blockrules/BlockStep.h"
#include "blockrules/ZelGrid.h"

namespace ryn {

struct SingleBlockData {
    int rowId = 0;
    int columnId = 0;
    std::uint64_t blockObject = 0;

    SingleBlockData() = default;
    SingleBlockData(int row, int column, std::uint64_t object = 0)
        : rowId(row), columnId(column), blockObject(object) {}
};

struct BlockData {
    int blockId = 0;
    Block blockColor = Block::STEP1;
    int sizeRow = 0;
    int sizeColumn = 0;
    int fitPositionRow = 0;
    int fitPositionColumn = 0;
    int initialPositionRow = 0;
    int initialPositionColumn = 0;
    int PositionRow = 0;
    int PositionColumn = 0;
    int Value = 0;
    std::vector<SingleBlockData> singleBlockList;
    std::vector<SingleBlockData> shadowBlockList;
    std::vector<SingleBlockData> hintBlockList;

    BlockData() = default;
    // The position pair comes before the initial pair here, unlike the field order.
    BlockData(int id, Block color, int rows, int columns, int fitRow, int fitColumn, int positionRow,
              int positionColumn, int initialRow, int initialColumn, int value, std::vector<SingleBlockData> cells,
              std::vector<SingleBlockData> shadowCells, std::vector<SingleBlockData> hintCells)
        : blockId(id),
          blockColor(color),
          sizeRow(rows),
          sizeColumn(columns),
          fitPositionRow(fitRow),
          fitPositionColumn(fitColumn),
          initialPositionRow(initialRow),
          initialPositionColumn(initialColumn),
          PositionRow(positionRow),
          PositionColumn(positionColumn),
          Value(value),
          singleBlockList(std::move(cells)),
          shadowBlockList(std::move(shadowCells)),
          hintBlockList(std::move(hintCells)) {}

    // The bounding rectangle with its top-left corner at (row, column).
    CellRect RectAt(int row, int column) const { return {row, row + sizeRow - 1, column, column + sizeColumn - 1}; }
    CellRect Rect() const { return RectAt(PositionRow, PositionColumn); }
};

}  // namespace ryn
