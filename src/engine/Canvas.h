// The root of a UI tree, drawn in camera space. Its scaler maps the reference layout (1080 x 1920 by
// default) to the screen: matching height makes the canvas 1920 reference pixels tall, matching width
// makes it 1080 wide; either way the canvas height spans the camera's 10 world units.
#pragma once

#include "engine/Component.h"
#include "engine/LayoutController.h"
#include "engine/Math.h"

namespace ryn {

class Canvas final : public Component, public LayoutController {
public:
    Vec2 referenceResolution{1080, 1920};
    // 0 follows the screen width, 1 the height; values between blend the two (as Unity's scaler).
    float matchWidthOrHeight = 1;
    // Instead of the blend: the whole reference layout always fits, and the canvas grows along the
    // screen's longer side (the margins that centre the layout on any shape).
    bool expand = false;
    // Root canvases are drawn in ascending order (ties by creation); higher ones catch touches first.
    int sortingOrder = 0;

    bool RequiresRectTransform() const override { return true; }
    void Awake() override { ApplyLayout(); }
    // Sizes and scales the root canvas for the current screen.
    void ApplyLayout() override;

    // The canvas size in reference pixels for the current screen.
    Vec2 CanvasSize() const;
    // World units per reference pixel.
    float UnitsPerPixel() const;
};

}  // namespace ryn
