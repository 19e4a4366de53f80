// Drawing the arrow triangle and its halo.
#include "scenes/ArrowShape.h"

#include <cmath>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace ryn {

namespace {

float WorldLength(const Transform& transform, Vec3 local) {
    const Vec3 world = transform.TransformVector(local);
    return Vec2{world.x, world.y}.Length();
}

}  // namespace

void ArrowShape::Draw(DrawList& list, float groupAlpha) const {
    const Image* image = GetComponent<Image>();
    if (image == nullptr || !image->enabled) return;
    if (halo.a > 0 && haloMargin > 0) {
        // Grown about the triangle's incentre, every side moves out by the same margin.
        const float inradius = breadth * length / (breadth + 2 * std::hypot(length, breadth / 2));
        const float scale = (inradius + haloMargin) / inradius;
        const float incentre = inradius - length / 2;  // along +x from the box centre
        AddTriangle(list, incentre * (1 - scale), scale, WithAlpha(halo, halo.a * image->color.a * groupAlpha));
    }
    AddTriangle(list, 0, 1, WithAlpha(image->color, image->color.a * groupAlpha));
}

void ArrowShape::AddTriangle(DrawList& list, float centreX, float scale, Color color) const {
    const Transform& transform = GetTransform();
    DrawItem item;
    item.kind = DrawItem::Kind::Shape;
    item.shape.kind = ShapeKind::Triangle;
    item.shape.center = transform.TransformPoint({centreX, 0, 0}).xy();
    // The triangle's apex points up before turning: a quarter turn back makes it point along +x.
    item.shape.size = {WorldLength(transform, {0, breadth * scale, 0}), WorldLength(transform, {length * scale, 0, 0})};
    item.shape.rotationDeg = transform.Rotation() - 90;
    item.shape.color = color;
    list.items.push_back(std::move(item));
}

}  // namespace ryn
