// The two strands of a double edge.
#include "linepuzzle/DoubleLine.h"

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"

namespace ryn {

namespace {

// Fractions of the line's width: each strand, and its centre's distance from the line's middle. The
// pair spans 1.5 widths, with a gap as wide as a strand, which a stroke segment and its band cover.
constexpr float kStrand = 0.5f;
constexpr float kOffset = 0.5f;

}  // namespace

void DoubleLine::Apply(GameObject& line) {
    LineRenderer* renderer = line.GetComponent<LineRenderer>();
    if (renderer == nullptr) return;
    renderer->enabled = false;
    line.AddComponent<DoubleLine>();
}

void DoubleLine::Draw(DrawList& list, float groupAlpha) const {
    const LineRenderer* line = GetGameObject().GetComponent<LineRenderer>();
    if (line == nullptr || (line->startColor.a * groupAlpha <= 0 && line->endColor.a * groupAlpha <= 0)) return;
    const Vec2 from = line->positions[0].xy();
    const Vec2 to = line->positions[1].xy();
    const Vec2 along = to - from;
    const float length = along.Length();
    if (length <= 0) return;
    const Vec2 across{-along.y / length, along.x / length};
    for (const float side : {-1.0f, 1.0f}) {
        DrawItem item;
        item.kind = DrawItem::Kind::Line;
        item.line.from = from + across * (side * kOffset * line->startWidth);
        item.line.to = to + across * (side * kOffset * line->endWidth);
        item.line.fromColor = WithAlpha(line->startColor, line->startColor.a * groupAlpha);
        item.line.toColor = WithAlpha(line->endColor, line->endColor.a * groupAlpha);
        item.line.fromWidth = kStrand * line->startWidth;
        item.line.toWidth = kStrand * line->endWidth;
        item.line.material = line->material;
        list.items.push_back(std::move(item));
    }
}

}  // namespace ryn
