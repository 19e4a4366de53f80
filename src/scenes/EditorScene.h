// The level editor scene, "Editor": the play scene's board with its loader, the verdict line and the
// reason line above it, the palette of line and node kinds and the tool buttons below, wired to the
// EditorController.
#pragma once

#include "state/SceneNames.h"

namespace ryn {

class Engine;

struct EditorScene final {
    static constexpr const char* kName = SceneNames::Editor;

    static void Build(Engine& engine);
};

}  // namespace ryn
