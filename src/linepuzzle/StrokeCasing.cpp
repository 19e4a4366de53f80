// The band under a stroke segment.
#include "linepuzzle/StrokeCasing.h"

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"

namespace ryn {

// Adds a line item along the object's own LineRenderer points, widened by the margin on both
// sides: a width of 0.1 with margin 0.03 becomes 0.16. Without a line, or when fully transparent,
// it adds nothing.
void StrokeCasing::Draw(DrawList& list, float groupAlpha) const {
    const LineRenderer* line = GetGameObject().GetComponent<LineRenderer>();
    if (line == nullptr || color.a * groupAlpha <= 0) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Line;
    item.line.from = line->positions[0].xy();
    item.line.to = line->positions[1].xy();
    item.line.fromColor = item.line.toColor = WithAlpha(color, color.a * groupAlpha);
    item.line.fromWidth = line->startWidth + 2 * margin;
    item.line.toWidth = line->endWidth + 2 * margin;
    list.items.push_back(std::move(item));
}

}  // namespace ryn
