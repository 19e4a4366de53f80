// 2D queries against the circle and box colliders of active objects, filtered by layer mask.
// A zero direction tests the origin point itself.
#pragma once

#include <limits>
#include <vector>

#include "engine/LayerMask.h"
#include "engine/Math.h"
#include "engine/RaycastHit2D.h"

namespace ryn {

class Collider2D;

class Physics2D final {
public:
    // The nearest hit along the ray; among colliders at the same distance the one added first.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         int layerMask = LayerMask::Everything) const;
    RaycastHit2D OverlapPoint(Vec2 point, int layerMask = LayerMask::Everything) const;

    // Engine side: colliders register while they exist.
    void Add(Collider2D& collider) { colliders_.push_back(&collider); }
    void Remove(const Collider2D& collider);

private:
    std::vector<Collider2D*> colliders_;
};

}  // namespace ryn
