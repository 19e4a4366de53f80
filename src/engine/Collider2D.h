// Base of the 2D colliders: a shape in the object's local space, tested in world space by
// Physics2D queries on the object's layer.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace ryn {

class Collider2D : public Component {
public:
    Vec2 offset;  // local units

    virtual bool OverlapPoint(Vec2 world) const = 0;
    // Distance along the ray (unit direction) to the shape's boundary, 0 when the origin is inside.
    virtual std::optional<float> RayDistance(Vec2 origin, Vec2 direction, float maxDistance) const = 0;
};

}  // namespace ryn
