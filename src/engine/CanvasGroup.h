// Fades and blocks a UI subtree: its alpha multiplies into everything drawn below it; with
// blocksRaycasts false nothing below catches the pointer; with interactable false buttons below do
// not click.
#pragma once

#include "engine/Component.h"

namespace ryn {

class GameObject;

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

    // Combined over the object and its parents.
    static float AlphaOf(const GameObject& object);
    static bool RaycastsAllowed(const GameObject& object);  // false under a group with blocksRaycasts off
    static bool Interactable(const GameObject& object);
};

}  // namespace ryn
