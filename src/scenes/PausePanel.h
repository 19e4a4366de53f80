// The play screen's pause pop-up: back to the level, on to the level selection, or the settings. It
// carries the PauseController.
#pragma once

#include <functional>

namespace ryn {

class Engine;
class GameObject;
class PauseController;
struct ThemePalette;

struct PausePanel final {
    static constexpr const char* kName = "PauseMenu";

    // `openSettings` opens the settings panel, which is built later so that it lies on top; it plays
    // its own button sound.
    static PauseController& Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                  std::function<void()> openSettings);
};

}  // namespace ryn
