// The area a dragged block is kept in, in the board's anchored coordinates (x right, y up, a block
// placed by its top-left corner), and the clamp that keeps the block's rectangle inside it.
#pragma once

namespace ryn {

struct DragArea {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

struct AnchoredCorner {
    float x = 0;
    float y = 0;
};

// Left, right, top, bottom in this order, so a block wider or taller than the area ends at left / top.
inline AnchoredCorner ClampToDragArea(AnchoredCorner p, float width, float height, const DragArea& area) {
    if (p.x < area.left) p.x = area.left;
    if (p.x + width > area.right) p.x = area.right - width;
    if (p.y > area.top) p.y = area.top;
    if (p.y - height < area.bottom) p.y = area.bottom + height;
    return p;
}

}  // namespace ryn
