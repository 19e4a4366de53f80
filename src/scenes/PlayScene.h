// The line-drawing play scene, "Play": camera, canvas, board, top bar, bottom buttons, the text for
// a level file that could not be loaded, and the results panel, with every reference of the level
// model, the loader and the controller set.
#pragma once

#include "state/SceneNames.h"

namespace ryn {

class Engine;

struct PlayScene final {
    static constexpr const char* kName = SceneNames::Play;

    static void Build(Engine& engine);
};

}  // namespace ryn
