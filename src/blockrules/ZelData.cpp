// Reset and the level bounds of the block mode's static state.
#include "blockrules/ZelData.h"

#include <algorithm>

namespace ryn {

int ZelData::ClampLevel(int level) { return std::clamp(level, 1, TotalLevel); }

void ZelData::Reset() {
    CurrentLevel = 0;
    NumBlock = 0;
    SelectedColorSet = 0;
    SelectedMapColor = 0;
    fixColorSet = false;
    ClearGrid(MapData);
    ClearGrid(MapDataInit);
    ClearGrid(MapShapeData);
    MapRowMin = MapColumnMin = MapRowMax = MapColumnMax = 0;
    isHint = false;
    touchEnabled = false;
    HintList.clear();
}

}  // namespace ryn
