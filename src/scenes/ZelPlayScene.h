// The block play scene, "Zel_Play": the board with its grid, the colour tables, the loader, the
// touch controller, the top bar (back, level text, level stepping, coins, hint explanation), the
// bottom buttons, the tutorial and tip panels and the clear show's banner, menu, reward and
// particles, with every reference of the components set.
#pragma once

#include "state/SceneNames.h"

namespace ryn {

class Engine;

struct ZelPlayScene final {
    static constexpr const char* kName = SceneNames::Zel_Play;

    static void Build(Engine& engine);
};

}  // namespace ryn
