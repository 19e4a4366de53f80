// The block mode's level list, "Zel_Select": the title, 20 level buttons under "Levels20", the
// reward marks of levels 10 and 20, the full game's button with its install effect, and a way back
// to the main menu.
#pragma once

#include "state/SceneNames.h"

namespace ryn {

class Engine;

struct ZelSelectScene final {
    static constexpr const char* kName = SceneNames::Zel_Select;

    static void Build(Engine& engine);
};

}  // namespace ryn
