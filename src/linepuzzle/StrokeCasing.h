// A band drawn just under a two-point line and a little wider than it. Under a stroke segment it is in
// the stroke's colour, so the whole stroke reads as one path also where its segment keeps an edge's
// colour (a double edge crossed once, an orange edge); under the pointer line it is in the board's
// colour, so the line keeps its contrast over the nodes, edges and stroke it crosses. Add it to the
// line's object before the LineRenderer: it draws first, from the line's own points.
#pragma once

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Drawable.h"
#include "engine/Math.h"

namespace ryn {

class StrokeCasing final : public Component, public Drawable {
public:
    Color color = Colors::White;
    float margin = 0.03f;  // world units beyond the line on each side

    void Draw(DrawList& list, float groupAlpha) const override;
};

}  // namespace ryn
