// Circle collider hit test in world units.
#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace ryn {

// Both hit tests work in world space from this centre and WorldRadius, so moving or scaling the
// object needs no update here.
Vec2 CircleCollider2D::WorldCenter() const { return GetTransform().TransformPoint({offset, 0}).xy(); }

float CircleCollider2D::WorldRadius() const {
    const Vec3 s = GetTransform().LossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const { return (world - WorldCenter()).Length() <= WorldRadius(); }

std::optional<float> CircleCollider2D::RayDistance(Vec2 origin, Vec2 direction, float maxDistance) const {
    const Vec2 m = origin - WorldCenter();
    const float r = WorldRadius();
    const float c = Dot(m, m) - r * r;
    // Zero or less means the origin is inside or on the circle, so the hit is at distance 0.
    if (c <= 0) return 0.0f;
    const float b = Dot(m, direction);
    if (b > 0) return std::nullopt;
    // Solves t² + 2bt + c = 0, which needs a unit direction. From 5 units left of a radius 1
    // circle, heading right: b = -5, c = 24, disc = 1, and the nearer root is t = 4.
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return std::nullopt;
    return std::max(0.0f, t);
}

}  // namespace ryn
