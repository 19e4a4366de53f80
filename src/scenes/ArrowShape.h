// A triangle pointing along the object's +x axis, drawn in the colour of the object's Image. The
// board code colours an arrow through its Image and turns it by setting its rotation, so with this
// shape an unturned arrow points right; the Image itself is kept zero-sized and draws nothing. An
// arrow lies on its line in the line's colour, where its tip would merge into the line: a band in
// the board's colour round it (the halo) keeps the whole triangle in view.
#pragma once

#include "engine/Component.h"
#include "engine/Drawable.h"
#include "engine/Math.h"

namespace ryn {

class ArrowShape final : public Component, public Drawable {
public:
    float length = 60;           // along +x, reference pixels
    float breadth = 52;          // across, reference pixels
    Color halo = Colors::Clear;  // none unless given
    float haloMargin = 0;        // the band's width beyond every side, reference pixels

    void Draw(DrawList& list, float groupAlpha) const override;

private:
    void AddTriangle(DrawList& list, float centreX, float scale, Color color) const;
};

}  // namespace ryn
