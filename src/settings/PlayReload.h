// The reload the settings panel and the theme pop-up share: wait half a second, then load "Play"
// again, so the level restarts in its new colours. The scene is changed through `change` — the
// scene builder hands in the fade, which this folder cannot reach; without one it loads directly.
#pragma once

#include <functional>
#include <string>

#include "engine/Sequence.h"

namespace ryn {

class Engine;

using SceneChange = std::function<void(const std::string& scene)>;

struct PlayReload final {
    static constexpr double kDelaySeconds = 0.5;

    static Sequence After(Engine& engine, SceneChange change);
};

}  // namespace ryn
