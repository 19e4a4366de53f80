// The block play scene's clear show pieces: the particle backdrop and particles, the "Clear" banner
// with "ClearImage", the clear menu with its Next and Levels buttons, and the reward notice.
#pragma once

#include <functional>

namespace ryn {

class Engine;
class GameObject;
struct ThemePalette;

struct ZelClearObjects {
    GameObject* particleBG = nullptr;
    GameObject* particle1 = nullptr;
    GameObject* particle2 = nullptr;
    GameObject* clear = nullptr;
    GameObject* clearImage = nullptr;  // in the banner: grows in when the level is cleared
    GameObject* clearMenu = nullptr;
    GameObject* reward = nullptr;
};

struct ZelClearActions {
    std::function<void()> next;
    std::function<void()> levels;
};

struct ZelClearPanels final {
    static constexpr const char* kRewardTrigger = "GetCoin";  // pops the reward notice up

    static ZelClearObjects Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                 const ZelClearActions& actions);
};

}  // namespace ryn
