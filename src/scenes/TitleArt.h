// The game's title art: the name over a small board of three nodes joined in one stroke, drawn in
// the flat style of the play scene. Used by the title screen and the main menu.
#pragma once

#include "engine/Math.h"

namespace ryn {

class Engine;
class GameObject;

struct TitleArt final {
    // The art centred at `center` of `parent`, `scale` times its 600 x 600 reference size; its name
    // text object is named `nameObject`.
    static GameObject& Build(Engine& engine, GameObject& parent, const char* name, Vec2 center, float scale, Color ink,
                             const char* nameObject);
};

}  // namespace ryn
