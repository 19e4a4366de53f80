// The rules of the block colour puzzle on a grid of values, a board shape and the level's blocks:
// the fit test, taking a block up and dropping it, the landing shadow's sums, the clear test and the
// reset. Plain C++ with no engine: the play scene, the level tool and the tests drive this class.
// It holds references only; the grids and blocks belong to the caller (ZelData and BlockList in
// the game).
#pragma once

#include <vector>

#include "blockrules/BlockData.h"
#include "blockrules/BlockReports.h"
#include "blockrules/ZelGrid.h"

namespace ryn {

class BlockRules final {
public:
    static constexpr int kFull = 3;

    BlockRules(ZelGrid& map, const ZelGrid& shape, CellRect rect, std::vector<BlockData>& blocks)
        : map_(map), shape_(shape), rect_(rect), blocks_(blocks) {}
    // On the game's static grids and rectangle.
    static BlockRules OnZelData(std::vector<BlockData>& blocks);

    // Every cell of block `index` at (row, col) lies in the grid and stays at most 3.
    bool CheckMoveAvailable(int index, int row, int col) const;
    // Adds or takes the block's strength at its position.
    void AddRGBtoMap(int index);
    void SubRGBfromMap(int index);
    // Puts each block at its initial position and adds its strength there.
    void PlaceAtInitial();

    // Touch down: the strength leaves the cells.
    LiftReport Lift(int index);
    // A candidate the probe found: the block's position moves there when it fits.
    bool Offer(int index, int row, int col);
    // The shadow for a candidate: shown when a cell would lie on the board, coloured by the sums at
    // the block's position (the last candidate that fitted).
    ShadowReport ShadowAt(int index, int row, int col) const;
    // Touch up at (row, col): the strength comes back there.
    DropReport Drop(int index, int row, int col);
    // The reset: the values from `initial`, every block at its initial position.
    void Reset(const ZelGrid& initial);

    // Values of the grid under each cell of block `index` at its position, in list order.
    std::vector<int> CellValues(int index) const;
    // Every board cell of the rectangle holds exactly 3.
    bool isClear() const;
    // True overlap of two rectangles given by inclusive first and last rows and columns; also two
    // rectangles crossing like a plus sign.
    static bool isOverlap(int Arow1, int Arow2, int Acol1, int Acol2, int Brow1, int Brow2, int Bcol1, int Bcol2);
    static bool isOverlap(const CellRect& a, const CellRect& b);

private:
    void AddAt(const BlockData& block, int sign);

    ZelGrid& map_;
    const ZelGrid& shape_;
    CellRect rect_;
    std::vector<BlockData>& blocks_;
};

}  // namespace ryn
