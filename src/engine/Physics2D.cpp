// Physics2D: the registered colliders and the point and ray queries over them.
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"

namespace ryn {

namespace {
// The layer must be within 0..31 before the shift, because shifting a 32-bit value by 32 or more
// is undefined. Layer 3, for example, passes when the mask has bit 8 set; a layer out of range
// matches no mask.
bool Eligible(const Collider2D& c, int layerMask) {
    const GameObject& object = c.GetGameObject();
    const int layer = object.Layer();
    if (layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) == 0) return false;
    return c.enabled && object.ActiveInHierarchy() && !object.IsDestroyed();
}
}  // namespace

void Physics2D::Remove(const Collider2D& collider) { std::erase(colliders_, &collider); }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
    const float length = direction.Length();
    if (length == 0) return OverlapPoint(origin, layerMask);
    // Normalised so that the limit and the hit distance are in world units whatever the length of
    // direction: (3, 4) has length 5 and becomes (0.6, 0.8).
    const Vec2 unit = direction * (1 / length);
    RaycastHit2D best;
    for (Collider2D* c : colliders_) {
        if (!Eligible(*c, layerMask)) continue;
        const auto t = c->RayDistance(origin, unit, distance);
        if (!t || (best && *t >= best.distance)) continue;
        best = {&c->GetGameObject(), c, origin + unit * *t, *t};
    }
    return best;
}

// Returns the first eligible collider in registration order, with no regard to what is drawn on
// top.
RaycastHit2D Physics2D::OverlapPoint(Vec2 point, int layerMask) const {
    for (Collider2D* c : colliders_) {
        if (Eligible(*c, layerMask) && c->OverlapPoint(point)) return {&c->GetGameObject(), c, point, 0};
    }
    return {};
}

}  // namespace ryn
