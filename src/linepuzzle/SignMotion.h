// The 0.2 s turns of the green arrow sign and swaps of the magenta O and X signs. It starts from the
// resting poses it is handed (worked out from the level, never read off the signs, which another
// component may not have placed yet) and remembers where each sign is headed, so a second change while
// one is still moving starts from the settled pose instead of swapping two half-way positions.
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

    struct Resting {
        float greenRotation = 0;
        Pose o;
        Pose x;
    };

    // Takes the signs' resting poses (at load or reset), stopping any motion.
    void Settle(const ObjectRef& greenArrow, const ObjectRef& magentaO, const ObjectRef& magentaX,
                const Resting& resting);
    // Until the next Settle no pose is known: a new level.
    void Forget() { settled_ = false; }
    bool Settled() const { return settled_; }
    // A half-turn about the view axis.
    void TurnGreenArrow(const ObjectRef& greenArrow);
    // O moves to X's place and angle and X to O's.
    void SwapMagenta(const ObjectRef& magentaO, const ObjectRef& magentaX);

private:
    static Pose Snap(GameObject& sign, const Pose& pose);

    bool settled_ = false;
    float greenRotation_ = 0;
    Pose o_;
    Pose x_;
};

}  // namespace ryn
