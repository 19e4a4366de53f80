// The block play scene's board: the 20 x 12 grid cells "MapBG_r_c" (with their colliders on the
// "Map" layer) over the outline cells "MapOutline_r_c", each put in the board's handle table as it is
// made, and the templates of the block, hint, shadow and outline cells the loader copies.
#pragma once

#include "engine/Prefab.h"

namespace ryn {

class BoardObjects;
class Engine;
class GameObject;

struct ZelTemplates {
    Prefab block;
    Prefab singleHintBlock;
    Prefab singleBlock;
    Prefab outlineBlock;
    Prefab singleShadowBlock;
};

struct ZelBoard final {
    static constexpr const char* kBoardName = "Board";

    // The board object under `canvas`, holding the grid; the handle table is the board's component.
    static BoardObjects& Build(Engine& engine, GameObject& canvas);
    static ZelTemplates Templates();
};

}  // namespace ryn
