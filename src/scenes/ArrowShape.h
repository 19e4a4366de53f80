// A triangle pointing along the object's +x axis, drawn in the colour of the object's Image. The
// board code colours an arrow through its Image and turns it by setting its rotation, so with this
// shape an unturned arrow points right; the Image itself is kept zero-sized and draws nothing.
#pragma once

#include "engine/Component.h"
#include "engine/Drawable.h"

namespace ryn {

class ArrowShape final : public Component, public Drawable {
public:
    float length = 60;   // along +x, reference pixels
    float breadth = 52;  // across, reference pixels

    void Draw(DrawList& list, float groupAlpha) const override;
};

}  // namespace ryn
