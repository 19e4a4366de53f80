// The play scene's top bar: the level text ("W-L"), the pause button and the star-coin display with
// its balance text.
#pragma once

namespace ryn {

class Engine;
class GameObject;
struct PlayTheme;

struct TopBarObjects {
    GameObject* level = nullptr;          // text
    GameObject* numStarCoin = nullptr;    // text
    GameObject* pauseButton = nullptr;
    GameObject* starCoinMenu = nullptr;
};

struct TopBar final {
    static TopBarObjects Build(Engine& engine, GameObject& canvas, const PlayTheme& theme);
};

}  // namespace ryn
