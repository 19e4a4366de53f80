// The colour tables of the play scene: BlockColor holds the block colour sets (one colour per step
// in each), MapColor the board's colour sets (one colour per role). The scene fills both; the active
// set is ZelData's SelectedColorSet / SelectedMapColor.
#pragma once

#include <vector>

#include "blockrules/BlockStep.h"
#include "engine/Math.h"
#include "engine/SingleInstance.h"

namespace ryn {

struct ColorData {
    Block block = Block::STEP1;
    Color color;
};

struct ColorSetZel {
    std::vector<ColorData> colorData;
};

class BlockColor final : public SingleInstance<BlockColor, Lifetime::Scene> {
public:
    std::vector<ColorSetZel> ColorSetList;

    // The first colour of the active set for `block`; white (and never a crash) for a set index
    // beyond the table or a set that lacks the step.
    Color ColorSelect(Block block) const;
};

struct MapColorData {
    Map map = Map::STEP0;
    Color color;
};

struct MapColorSet {
    std::vector<MapColorData> mapColorData;
};

class MapColor final : public SingleInstance<MapColor, Lifetime::Scene> {
public:
    std::vector<MapColorSet> MapColorSetList;

    Color ColorSelect(Map map) const;
};

// Through the scene's instances; white when the scene has none.
Color StepColor(Block block);
Color RoleColor(Map map);

}  // namespace ryn
