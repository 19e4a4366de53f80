// A circle collider; the radius is in local units, scaled by the larger of the object's world scales.
#pragma once

#include "engine/Collider2D.h"

namespace ryn {

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    bool OverlapPoint(Vec2 world) const override;
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction, float maxDistance) const override;

private:
    Vec2 WorldCenter() const;
    float WorldRadius() const;
};

}  // namespace ryn
