// Drawing the arrow triangle.
#include "scenes/ArrowShape.h"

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
    const Transform& transform = GetTransform();
    DrawItem item;
    item.kind = DrawItem::Kind::Shape;
    item.shape.kind = ShapeKind::Triangle;
    item.shape.center = transform.Position().xy();
    // The triangle's apex points up before turning: a quarter turn back makes it point along +x.
    item.shape.size = {WorldLength(transform, {0, breadth, 0}), WorldLength(transform, {length, 0, 0})};
    item.shape.rotationDeg = transform.Rotation() - 90;
    item.shape.color = WithAlpha(image->color, image->color.a * groupAlpha);
    list.items.push_back(std::move(item));
}

}  // namespace ryn
