// Box collider hit test, done in the box's own frame so turned and scaled boxes test exactly.
#include "engine/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"

namespace ryn {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    const Vec2 local = GetTransform().InverseTransformPoint({world, 0}).xy() - offset;
    return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

// Slab test in the box's own space; the ray parameter stays a world distance because the local
// direction is the world unit direction taken into local space.
std::optional<float> BoxCollider2D::RayDistance(Vec2 origin, Vec2 direction, float maxDistance) const {
    if (OverlapPoint(origin)) return 0.0f;
    const Transform& t = GetTransform();
    const Vec2 o = t.InverseTransformPoint({origin, 0}).xy() - offset;
    const Vec2 d = t.InverseTransformVector({direction, 0}).xy();
    float enter = 0, exit = maxDistance;
    const float half[2] = {size.x / 2, size.y / 2};
    const float start[2] = {o.x, o.y};
    const float step[2] = {d.x, d.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(step[axis]) < std::numeric_limits<float>::epsilon()) {
            if (std::fabs(start[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float a = (-half[axis] - start[axis]) / step[axis];
        float b = (half[axis] - start[axis]) / step[axis];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        exit = std::min(exit, b);
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

}  // namespace ryn
