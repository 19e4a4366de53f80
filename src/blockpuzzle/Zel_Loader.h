// The block play scene's loader: reads the level into ZelData and the block list, colours the board
// cells the scene holds, then on a short sequence makes the hint, block and shadow copies of every
// block (each put in the board's handle table), records the starting values, slides the board in and
// lets the player touch the blocks.
// A level file that is refused leaves the board empty and shows the scene's "could not be loaded"
// text; the buttons still work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "blockpuzzle/BoardObjects.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"

namespace ryn {

class GameObject;
struct BlockData;
struct SingleBlockData;

class Zel_Loader final : public Component {
public:
    Prefab blockTemplate;              // a container anchored at its top-left corner, no image
    Prefab singleHintBlockTemplate;    // 84 x 84 image with HintBlinking
    Prefab singleBlockTemplate;        // 84 x 84 image that catches touches
    Prefab outlineBlockTemplate;       // one image, on itself or a child
    Prefab singleShadowBlockTemplate;  // 84 x 84 image
    ObjectRef board;                   // parent of the grid and of everything made here
    BoardObjects* objects = nullptr;   // the board's handle table, holding the grid
    ObjectRef loadFailedText;          // a text shown when the file is refused
    int currentLevel = 0;

    void Awake() override;
    void Start() override;

    // Reads level `level`; false (logged, nothing of it kept) when the file is missing or refused.
    bool LoadData(int level);
    void MapGeneration();
    bool HintBlockGeneration();
    bool BlockGeneration();
    bool ShadowBlockGeneration();
    Sequence ObjectsGeneration();

    // "Zel/Levels/" + level.
    static std::string LevelPath(int level);

private:
    GameObject* GridCell(int row, int column) const;
    // A new container of `block` on the grid cell at (row, column), named `name`, put in the table as `copy`.
    GameObject* Container(BoardObjects::Copy copy, std::string name, int row, int column, const BlockData& block);
    // One copy of `prefab` in `container` per cell, named for the cell's offsets after `prefix`, on the
    // grid cell at (row, column) plus the offsets, painted `color`; each cell keeps its copy's id.
    bool CellCopies(const Prefab& prefab, GameObject& container, std::string_view prefix, int row, int column,
                    std::vector<SingleBlockData>& cells, Color color);
};

}  // namespace ryn
