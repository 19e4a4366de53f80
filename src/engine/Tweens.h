// Tween helpers the game calls: each binds a tween to an object (killed with it), takes the start
// value when the tween starts and lands exactly on the target value. Configure the returned Tween:
//   TweenRotation(sign, sign.GetTransform().Rotation() + 180, 0.2f).SetEase(Ease::Linear);
#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace ryn {

class CanvasGroup;
class GameObject;
class Graphic;

Tween& TweenPosition(GameObject& target, Vec3 to, float duration);  // world position
Tween& TweenLocalPosition(GameObject& target, Vec3 to, float duration);
Tween& TweenAnchoredPosition(GameObject& target, Vec2 to, float duration);  // UI objects
Tween& TweenRotation(GameObject& target, float toDegrees, float duration);  // world, about z
Tween& TweenLocalRotation(GameObject& target, float toDegrees, float duration);
Tween& TweenScale(GameObject& target, Vec3 to, float duration);  // local scale
Tween& TweenColor(Graphic& target, Color to, float duration);    // Image or Text colour
Tween& TweenAlpha(CanvasGroup& target, float to, float duration);

// Plain values from `from` to `to`, handed to `setter` at every step; bound to `owner`.
Tween& TweenValue(GameObject& owner, float from, float to, float duration, std::function<void(float)> setter);
Tween& TweenValue(GameObject& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter);
Tween& TweenValue(GameObject& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
Tween& TweenValue(GameObject& owner, Color from, Color to, float duration, std::function<void(Color)> setter);

// Kills every tween bound to the object, without completion callbacks.
void KillTweens(GameObject& target);

}  // namespace ryn
