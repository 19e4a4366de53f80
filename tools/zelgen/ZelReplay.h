// `zelgen replay`: plays lifts and drops on a block level through the game's BlockRules and reports
// the values, each refused move and whether the level is cleared, as one JSON object, so the block
// rules can be compared with other tools move for move. The blocks start where the level sets them
// out, their strength on the grid there, as the play scene starts.
//   L<block>              touch down on a block: its strength leaves its cells (one block at a time)
//   D<block>@<row>,<col>  touch up with the lifted block's top-left over grid cell (row, col): the
//                         block goes there when it fits, else back where it last fitted (refused);
//                         either way its strength comes back where it lands
//   R                     the reset: the starting values, every block at its start
// Rows and columns are the 20 x 12 grid's, from the top-left. The drag area's bounds belong to the
// scene, not the rules: any grid cell is taken. Once the level is cleared, later moves are ignored.
#pragma once

#include <string>
#include <vector>

#include "blockrules/ZelLevel.h"

namespace ryn::zelgen {

struct ZelReplayOutput {
    bool ok = false;
    std::string json;   // keys: values (20 rows of 12), positions (per block, row and column), lifted
                        // (the block held, -1 for none), refused (move index, move, reason), cleared
    std::string error;  // a move that is none of the three forms
};

ZelReplayOutput ReplayMoves(const ZelLevel& level, const std::vector<std::string>& moves);

}  // namespace ryn::zelgen
