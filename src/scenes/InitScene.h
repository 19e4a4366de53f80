// The title scene, "Init": the title card (shown when InitController starts its sequence) and the
// consent pop-up parked out of view, with InitController wired to both.
#pragma once

#include "state/SceneNames.h"

namespace ryn {

class Engine;

struct InitScene final {
    static constexpr const char* kName = SceneNames::Init;

    static void Build(Engine& engine);
};

}  // namespace ryn
