// A double edge drawn as two parallel strokes in its line's colour, so it reads as two crossings at a
// glance. The strands come from the line's own points, colours and width at every draw; the line
// itself no longer draws. A stroke segment laid over the edge (with its band) covers both strands.
#pragma once

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Drawable.h"

namespace ryn {

class GameObject;

class DoubleLine final : public Component, public Drawable {
public:
    // Makes the object's two-point line a double one.
    static void Apply(GameObject& line);

    void Draw(DrawList& list, float groupAlpha) const override;
};

}  // namespace ryn
