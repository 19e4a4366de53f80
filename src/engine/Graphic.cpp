// Graphic: the rectangle hit test and colour shared by the drawable UI components.
#include "engine/Graphic.h"

#include <cmath>

#include "engine/GameObject.h"

namespace ryn {

// Converts between world space and a graphic's local rect: Contains brings a world point into
// local space for the hit test, and WorldPlacement takes the rect out to world space for drawing.
bool Graphic::Contains(Vec2 worldPoint) const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    if (!rect) return false;
    const Vec3 scale = GetTransform().LossyScale();
    // A rect flattened to no width or height holds no point, and its scale cannot be inverted.
    if (scale.x == 0 || scale.y == 0) return false;
    const Vec3 local = GetTransform().InverseTransformPoint({worldPoint, 0});
    return rect->LocalRect().Contains(local.xy());
}

Graphic::Placement Graphic::WorldPlacement() const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    const Rect r = rect ? rect->LocalRect() : Rect{};
    const Transform& t = GetTransform();
    const Vec3 scale = t.LossyScale();
    Placement p;
    p.center = t.TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}).xy();
    // A negative scale mirrors the rect but must not give a negative size.
    p.size = {r.width * std::fabs(scale.x), r.height * std::fabs(scale.y)};
    p.rotation = t.Rotation();
    p.unitsPerPixel = std::fabs(scale.y);
    return p;
}

}  // namespace ryn
