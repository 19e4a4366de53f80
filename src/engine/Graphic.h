// Base of the UI components that draw into their RectTransform and can catch the pointer: a colour
// and whether raycasts hit it.
#pragma once

#include "engine/Component.h"
#include "engine/Drawable.h"
#include "engine/Math.h"

namespace ryn {

class Graphic : public Component, public Drawable {
public:
    Color color = Colors::White;
    bool raycastTarget = true;

    bool RequiresRectTransform() const override { return true; }
    // Whether a world point lies inside this graphic's rect.
    bool Contains(Vec2 worldPoint) const;

protected:
    // Centre, world size and world rotation of the rect, for drawing.
    struct Placement {
        Vec2 center;
        Vec2 size;
        float rotation = 0;
        float unitsPerPixel = 1;  // world units per local unit (vertical scale)
    };
    Placement WorldPlacement() const;
};

}  // namespace ryn
