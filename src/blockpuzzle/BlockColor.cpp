// Colour lookups in the active sets.
#include "blockpuzzle/BlockColor.h"

#include "blockrules/ZelData.h"

namespace ryn {

namespace {

// Keeps the callers' subscript inside the list: with 3 sets, 0 to 2 pass while -1 and 3 count as
// missing. An empty list makes each index missing.
bool SelectedSetMissing(std::size_t sets, int index) { return index < 0 || index >= static_cast<int>(sets); }

}  // namespace

Color BlockColor::ColorSelect(Block block) const {
    if (SelectedSetMissing(ColorSetList.size(), ZelData::SelectedColorSet)) return Colors::White;
    for (const ColorData& data : ColorSetList[ZelData::SelectedColorSet].colorData) {
        if (data.block == block) return data.color;
    }
    return Colors::White;
}

Color MapColor::ColorSelect(Map map) const {
    if (SelectedSetMissing(MapColorSetList.size(), ZelData::SelectedMapColor)) return Colors::White;
    // Walked in order, so of two entries for one role the first wins; a role without an entry
    // falls through to white.
    for (const MapColorData& data : MapColorSetList[ZelData::SelectedMapColor].mapColorData) {
        if (data.map == map) return data.color;
    }
    return Colors::White;
}

Color StepColor(Block block) { return BlockColor::instance ? BlockColor::instance->ColorSelect(block) : Colors::White; }
Color RoleColor(Map map) { return MapColor::instance ? MapColor::instance->ColorSelect(map) : Colors::White; }

}  // namespace ryn
