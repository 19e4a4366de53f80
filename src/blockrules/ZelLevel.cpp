// Making a block record from its read fields.
#include "blockrules/ZelLevel.h"

namespace ryn {

BlockData MakeBlock(int id, Block step, int sizeRow, int sizeColumn, int fitRow, int fitColumn, int initialRow,
                    int initialColumn, const std::vector<SingleBlockData>& cells) {
    return BlockData(id, step, sizeRow, sizeColumn, fitRow, fitColumn, initialRow, initialColumn, initialRow,
                     initialColumn, StrengthOf(step), cells, cells, cells);
}

}  // namespace ryn
