// The result of a 2D physics query: the hit collider's object (null when nothing was hit).
#pragma once

#include "engine/Math.h"

namespace ryn {

class Collider2D;
class GameObject;

struct RaycastHit2D {
    GameObject* object = nullptr;
    Collider2D* collider = nullptr;
    Vec2 point;
    float distance = 0;
    explicit operator bool() const { return object != nullptr; }
};

}  // namespace ryn
