// How a held block looks: its cells shrink to chips in the middle of their cells, so the shadow under
// it, which shows the shade the drop would make, stays readable all round them. Letting go puts every
// cell back exactly as it was, so the drop looks as it always has.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace ryn {

class GameObject;

class HeldBlockLook final {
public:
    static constexpr float kChipScale = 0.6f;

    // Shrinks the cells of `block` (its children), remembering their places.
    void Hold(GameObject& block);
    // Puts the remembered cells back; nothing when none are held.
    void LetGo();

private:
    struct Cell {
        ObjectRef object;
        Vec2 pivot;
        Vec2 position;
        Vec3 scale;
    };
    std::vector<Cell> cells_;
};

}  // namespace ryn
