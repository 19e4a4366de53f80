// What a pointer handler is told: where the finger is (screen pixels, y down, as the backend reports
// it), where it went down, the top-most UI object under it, and the objects handling the press/drag.
#pragma once

#include "engine/Math.h"

namespace ryn {

class GameObject;

struct PointerEventData {
    Vec2 position;                      // screen pixels, origin top-left, y down
    Vec2 pressPosition;                 // where the pointer went down
    Vec2 delta;                         // movement since the previous event, screen pixels
    Vec3 worldPosition;                 // `position` through the main camera (z = 0)
    GameObject* hitObject = nullptr;    // top-most raycast target under the pointer now
    GameObject* pressObject = nullptr;  // the object whose handler got the press
    GameObject* dragObject = nullptr;   // the object whose handler gets the drag
    bool dragging = false;
};

}  // namespace ryn
