// The single-pointer event system. A press picks the top-most UI raycast target under the finger and
// offers down / drag / up / click to the nearest handler on it or its parents; once the finger has
// moved past the drag threshold the drag handler takes over and the press loses its click.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "engine/PointerEventData.h"

namespace ryn {

class Engine;
class GameObject;

class EventSystem final {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    float dragThresholdPixels = 10;  // screen pixels

    // Driven by the engine's input step, in screen pixels (y down).
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    // Drops the press without sending anything (scene loads).
    void Cancel();

    // UI raycast targets under the point, top-most first.
    std::vector<GameObject*> RaycastAll(Vec2 screen) const;
    GameObject* RaycastTopmost(Vec2 screen) const;

    bool IsPointerDown() const { return down_; }
    GameObject* PressedObject() const { return press_.Get(); }

private:
    void Refresh(Vec2 screen);
    void BeginDragIfPastThreshold();

    Engine& engine_;
    PointerEventData data_;
    bool down_ = false;
    bool eligibleForClick_ = false;
    ObjectRef press_;  // handler of the press (down, else click)
    ObjectRef drag_;   // drag handler found at the press
};

}  // namespace ryn
