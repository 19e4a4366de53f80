// The single board objects the level drawing and the stroke share: the special signs, the node
// labels, the markers, the effects and the pointer. They start out of view; the game places them.
#pragma once

#include "engine/Math.h"

namespace ryn {

class Engine;
class GameObject;

struct BoardSignObjects {
    GameObject* greenArrow = nullptr;
    GameObject* magentaO = nullptr;
    GameObject* magentaX = nullptr;
};

struct BoardLabelObjects {
    GameObject* purpleCounter = nullptr;
    GameObject* startLabel = nullptr;
};

struct BoardMarkerObjects {
    GameObject* currentSelected = nullptr;  // Animation, restarted at each new node
    GameObject* hint = nullptr;
    GameObject* solution = nullptr;
    GameObject* selectedEffect = nullptr;  // Animator with kBurstTrigger
    GameObject* warpEffect = nullptr;      // Animator with kBurstTrigger
};

struct BoardPieces final {
    static constexpr const char* kBurstTrigger = "Select";  // an effect's burst

    // The green arrow on a halo of `board`, the board's colour, as the one-way arrows.
    static BoardSignObjects Signs(Engine& engine, GameObject& parent, Color board);
    static BoardLabelObjects Labels(Engine& engine, GameObject& parent);
    static BoardMarkerObjects Markers(Engine& engine, GameObject& parent);
    static GameObject& Pointer(Engine& engine, GameObject& parent, Color color);
};

}  // namespace ryn
