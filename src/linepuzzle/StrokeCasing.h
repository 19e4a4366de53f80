// A band in the stroke's colour drawn just under a stroke segment and a little wider than it, so the
// whole stroke reads as one path also where its segment keeps an edge's colour (a double edge crossed
// once, an orange edge). Add it to the segment's object before the segment's LineRenderer: it draws
// first, from the line's own points.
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
