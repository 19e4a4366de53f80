// Image: emits its shape or sprite into the draw list in world units.
#include "engine/Image.h"

namespace ryn {

void Image::Draw(DrawList& list, float groupAlpha) const {
    const float alpha = color.a * groupAlpha;
    if (alpha <= 0) return;
    const Placement p = WorldPlacement();
    if (p.size.x <= 0 || p.size.y <= 0) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Shape;
    item.shape.kind = shape;
    item.shape.center = p.center;
    item.shape.size = p.size;
    item.shape.rotationDeg = p.rotation;
    item.shape.color = WithAlpha(color, alpha);
    item.shape.cornerRadius = cornerRadius * p.unitsPerPixel;
    item.shape.ringThickness = ringThickness * p.unitsPerPixel;
    item.shape.sprite = sprite;
    list.items.push_back(std::move(item));
}

}  // namespace ryn
