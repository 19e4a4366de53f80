// Matrix access and solution lookup of the level model.
#include "linerules/LevelModel.h"

#include "linerules/StepEntry.h"

namespace ryn {

void LevelModel::SetEdge(std::int32_t row, std::int32_t col, std::int32_t value) {
    if (IsNodeIndex(row) && IsNodeIndex(col)) Edge[row].column[col] = value;
}

// The stored entry is encoded, so it is decoded on every call; the bound is tested first because
// indexing the vector is unchecked.
std::int32_t LevelModel::SolutionNode(std::size_t index) const {
    return index < Solution.size() ? StepEntry::Decode(Solution[index]) : -1;
}

void LevelModel::ClearSpecials() {
    // The absent mark is -1 because 0 is a valid node index. A new special field must join this
    // list.
    for (std::int32_t* field :
         {&redline, &directionline, &warp1, &warp2, &greensrc, &greendest, &magentasrc, &magentao, &magentax,
          &orangeline, &purplesrc, &purpledest, &purplenum, &warpmakersrc, &warpmakerdest}) {
        *field = -1;
    }
}

}  // namespace ryn
