// The main menu scene, "Main": the title art, the play and block-mode buttons (the latter with its
// invitation glow), a grid of round buttons for the game services, sync, rating, a screenshot and
// the maker's page, the loading overlay, the sign-in notice, the notice that the game services did
// not answer and the notice that this run saves nothing, with MainController wired to them.
#pragma once

#include "state/SceneNames.h"

namespace ryn {

class Engine;

struct MainScene final {
    static constexpr const char* kName = SceneNames::Main;

    static void Build(Engine& engine);
};

}  // namespace ryn
