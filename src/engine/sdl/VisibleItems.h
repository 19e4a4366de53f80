// Drops the items of a frame that lie wholly outside the camera's view. Scenes park objects off
// screen (and some keep animating there); without them a still screen compares equal from frame to
// frame and need not be drawn again.
#pragma once

#include "engine/DrawList.h"

namespace ryn {

// The world rectangle the camera shows; `aspect` is the drawing surface's width over its height.
Rect ViewOf(const DrawList& frame, float aspect);
// Whether anything the item paints can fall inside `view`.
bool IsVisible(const DrawItem& item, const Rect& view);
void KeepVisibleItems(DrawList& frame, float aspect);

}  // namespace ryn
