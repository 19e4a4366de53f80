// A box collider of `size` local units centred on offset, turned and scaled with the object.
#pragma once

#include "engine/Collider2D.h"

namespace ryn {

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1, 1};

    bool OverlapPoint(Vec2 world) const override;
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction, float maxDistance) const override;
};

}  // namespace ryn
