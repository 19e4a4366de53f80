// The play screen's pause pop-up: back to the level, or on to the level selection. It carries the
// PauseController.
#pragma once

namespace ryn {

class Engine;
class GameObject;
class PauseController;
struct PlayTheme;

struct PausePanel final {
    static constexpr const char* kName = "PauseMenu";

    static PauseController& Build(Engine& engine, GameObject& canvas, const PlayTheme& theme);
};

}  // namespace ryn
