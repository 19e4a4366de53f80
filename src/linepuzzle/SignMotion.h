// The 0.2 s turns of the green arrow sign and swaps of the magenta O and X signs. It remembers where
// each sign is headed, so a second change while one is still moving starts from the settled pose
// instead of swapping two half-way positions.
#pragma once

#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace ryn {

class SignMotion final {
public:
    static constexpr float kDuration = 0.2f;

    struct Pose {
        Vec3 position;
        float rotation = 0;
    };

    // Records the signs' poses as just placed (at load or reset), stopping any motion.
    void Settle(const ObjectRef& greenArrow, const ObjectRef& magentaO, const ObjectRef& magentaX);
    // A half-turn about the view axis.
    void TurnGreenArrow(const ObjectRef& greenArrow);
    // O moves to X's place and angle and X to O's.
    void SwapMagenta(const ObjectRef& magentaO, const ObjectRef& magentaX);

private:
    static Pose Snap(GameObject& sign, const Pose& pose);

    float greenRotation_ = 0;
    Pose o_;
    Pose x_;
};

}  // namespace ryn
