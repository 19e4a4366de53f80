// Implemented by the components that show something: they add their items to the frame's draw
// list, in world units, with the alpha of their enclosing canvas groups multiplied in.
#pragma once

namespace ryn {

struct DrawList;

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawList& list, float groupAlpha) const = 0;
};

}  // namespace ryn
