// The block play scene's board: the 20 x 12 grid cells "MapBG_r_c" (with their colliders on the
// "Map" layer) over the outline cells "MapOutline_r_c", and the templates of the block, hint, shadow
// and outline cells the loader copies.
#pragma once

#include "engine/Prefab.h"

namespace ryn {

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

    // The board object under `canvas`, holding the grid.
    static GameObject& Build(Engine& engine, GameObject& canvas);
    static ZelTemplates Templates();
};

}  // namespace ryn
