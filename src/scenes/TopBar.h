// The play scene's top bar: the level text ("W-L"), the pause button and the star-coin display with
// its balance text.
#pragma once

#include <functional>

namespace ryn {

class Engine;
class GameObject;
struct ThemePalette;

struct TopBarObjects {
    GameObject* level = nullptr;        // text
    GameObject* numStarCoin = nullptr;  // text
    GameObject* pauseButton = nullptr;
    GameObject* starCoinMenu = nullptr;
};

struct TopBar final {
    // `onPause` runs on a tap of the pause button and plays its own sound (none while touch is off).
    static TopBarObjects Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                               std::function<void()> onPause);
};

}  // namespace ryn
