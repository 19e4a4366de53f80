// LineRenderer: emits its two-point line into the draw list.
#include "engine/LineRenderer.h"

namespace ryn {

// Guards access to the line's two end points, ignoring writes and returning a zero vector for
// reads outside 0 and 1, and turns the line into a single draw item.
void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount) positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount ? positions[static_cast<std::size_t>(index)] : Vec3{};
}

void LineRenderer::Draw(DrawList& list, float groupAlpha) const {
    // Skipped only when both ends are invisible; alphas 1 and 0 still draw a line that fades out.
    if (startColor.a * groupAlpha <= 0 && endColor.a * groupAlpha <= 0) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Line;
    item.line.from = positions[0].xy();
    item.line.to = positions[1].xy();
    item.line.fromColor = WithAlpha(startColor, startColor.a * groupAlpha);
    item.line.toColor = WithAlpha(endColor, endColor.a * groupAlpha);
    item.line.fromWidth = startWidth;
    item.line.toWidth = endWidth;
    item.line.material = material;
    list.items.push_back(std::move(item));
}

}  // namespace ryn
