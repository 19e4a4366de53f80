// Sign tweens.
#include "linepuzzle/SignMotion.h"

#include <cmath>
#include <utility>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"

namespace ryn {

namespace {

// The angle equal to `to` (modulo a full turn) nearest to `from`, so the turn takes the short way.
float Nearest(float from, float to) { return from + std::remainder(to - from, 360.0f); }

}  // namespace

void SignMotion::Settle(const ObjectRef& greenArrow, const ObjectRef& magentaO, const ObjectRef& magentaX,
                        const Resting& resting) {
    // Only motion is stopped here: the signs are not moved, and the stored poses become the start
    // of the next turn or swap. A sign the scene lacks is skipped.
    for (const ObjectRef* sign : {&greenArrow, &magentaO, &magentaX}) {
        if (GameObject* o = sign->Get()) KillTweens(*o);
    }
    settled_ = true;
    greenRotation_ = resting.greenRotation;
    o_ = resting.o;
    x_ = resting.x;
}

SignMotion::Pose SignMotion::Snap(GameObject& sign, const Pose& pose) {
    KillTweens(sign);
    sign.GetTransform().SetPosition(pose.position);
    sign.GetTransform().SetRotation(pose.rotation);
    // Handing the pose back gives the caller a copy to keep while it overwrites o_ and x_.
    return pose;
}

void SignMotion::TurnGreenArrow(const ObjectRef& greenArrow) {
    GameObject* sign = greenArrow.Get();
    if (sign == nullptr) return;
    KillTweens(*sign);
    // A turn cut short is finished at once: stopped at 90 on its way to 180, the sign jumps to 180
    // and then heads for 360.
    sign->GetTransform().SetRotation(greenRotation_);
    greenRotation_ += 180;
    TweenRotation(*sign, greenRotation_, kDuration).SetEase(Ease::Linear);
}

void SignMotion::SwapMagenta(const ObjectRef& magentaO, const ObjectRef& magentaX) {
    GameObject* o = magentaO.Get();
    GameObject* x = magentaX.Get();
    // With one sign missing neither pose changes, so o_ and x_ stay a matching pair.
    if (o == nullptr || x == nullptr) return;
    const Pose from0 = Snap(*o, o_);
    const Pose from1 = Snap(*x, x_);
    // Both goals come from the copies, as o_ is overwritten before x_ is worked out. With O at 350
    // and X at 10, O turns on to 370 and X back to -10, 20 degrees each.
    o_ = {from1.position, Nearest(from0.rotation, from1.rotation)};
    x_ = {from0.position, Nearest(from1.rotation, from0.rotation)};
    TweenPosition(*o, o_.position, kDuration).SetEase(Ease::Linear);
    TweenPosition(*x, x_.position, kDuration).SetEase(Ease::Linear);
    TweenRotation(*o, o_.rotation, kDuration).SetEase(Ease::Linear);
    TweenRotation(*x, x_.rotation, kDuration).SetEase(Ease::Linear);
}

}  // namespace ryn
