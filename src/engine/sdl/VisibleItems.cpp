// VisibleItems: culls items whose bounds lie outside the visible world rectangle.
#include "engine/sdl/VisibleItems.h"

#include <algorithm>
#include <cmath>

namespace ryn {

namespace {

// A box that holds everything the item can paint, in world units (generous where layout is unknown).
Rect Bounds(const DrawItem& item) {
    switch (item.kind) {
        case DrawItem::Kind::Shape: {
            // Any rotation stays inside the circle through the corners.
            const float r = item.shape.size.Length() / 2;
            return {item.shape.center.x - r, item.shape.center.y - r, 2 * r, 2 * r};
        }
        case DrawItem::Kind::Text: {
            // Unwrapped text may run past its box: allow a glyph's height per byte of text.
            const TextItem& t = item.text;
            const float r = std::max(t.boxSize.Length() / 2, t.fontSize * static_cast<float>(t.text.size()));
            return {t.center.x - r, t.center.y - r, 2 * r, 2 * r};
        }
        case DrawItem::Kind::Line: {
            const LineItem& l = item.line;
            const float pad = std::max(l.fromWidth, l.toWidth);
            const float x0 = std::min(l.from.x, l.to.x) - pad, y0 = std::min(l.from.y, l.to.y) - pad;
            return {x0, y0, std::abs(l.to.x - l.from.x) + 2 * pad, std::abs(l.to.y - l.from.y) + 2 * pad};
        }
    }
    return {};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace

Rect ViewOf(const DrawList& frame, float aspect) {
    const float h = frame.cameraHeight, w = h * aspect;
    return {frame.cameraCenter.x - w / 2, frame.cameraCenter.y - h / 2, w, h};
}

bool IsVisible(const DrawItem& item, const Rect& view) { return Overlaps(Bounds(item), view); }

void KeepVisibleItems(DrawList& frame, float aspect) {
    const Rect view = ViewOf(frame, aspect);
    std::erase_if(frame.items, [&](const DrawItem& item) { return !IsVisible(item, view); });
}

}  // namespace ryn
