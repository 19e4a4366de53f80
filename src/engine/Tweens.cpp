// Each helper shares its start value between the Begin and Apply functions of its tween, so the
// start is read when the tween starts and the end lands exactly on `to`.
#include "engine/Tweens.h"

#include <memory>

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"

namespace ryn {

namespace {

// Builds tweens for an object's properties and hands them to its engine's tween runner. The
// property helpers give Make a getter and a setter, and the start value is read when the tween
// begins; the TweenValue overloads know both ends and go through MakeFixed. Every tween is filed
// under a game object, which is how KillTweens finds it. The property setters hold raw pointers to
// the animated part, so a tween must not outlive it.
template <class V>
Tween& Make(GameObject& owner, float duration, std::function<V()> get, std::function<void(V)> set, V to) {
    // Both lambdas need the same start value, so it lives on the heap and each holds a share. With
    // a delay the getter runs again when the delay ends: if 0 was read at creation and the
    // property is 4 by then, a tween to 10 runs from 4 and is at 7 halfway when linear.
    auto from = std::make_shared<V>();
    return owner.GetEngine().GetTweens().Add(
        &owner, duration, [from, get] { *from = get(); }, [from, set, to](float t) { set(Lerp(*from, to, t)); });
}

template <class V>
Tween& MakeFixed(GameObject& owner, V from, V to, float duration, std::function<void(V)> set) {
    // Nothing has to be captured at the start, but Add still applies progress 0, so the setter
    // gets `from` before TweenValue returns, even if a delay is set afterwards.
    return owner.GetEngine().GetTweens().Add(&owner, duration, nullptr, [from, to, set](float t) {
        if (set) set(Lerp(from, to, t));
    });
}

}  // namespace

Tween& TweenPosition(GameObject& target, Vec3 to, float duration) {
    Transform* t = &target.GetTransform();
    return Make<Vec3>(
        target, duration, [t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, to);
}

Tween& TweenLocalPosition(GameObject& target, Vec3 to, float duration) {
    Transform* t = &target.GetTransform();
    return Make<Vec3>(
        target, duration, [t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, to);
}

Tween& TweenAnchoredPosition(GameObject& target, Vec2 to, float duration) {
    RectTransform* rect = &target.AddRectTransform();
    return Make<Vec2>(
        target, duration, [rect] { return rect->anchoredPosition; }, [rect](Vec2 v) { rect->anchoredPosition = v; },
        to);
}

Tween& TweenRotation(GameObject& target, float toDegrees, float duration) {
    Transform* t = &target.GetTransform();
    // Degrees are interpolated as plain numbers, not along the shorter arc: from 350 to 10 the
    // object turns back through 180.
    return Make<float>(
        target, duration, [t] { return t->Rotation(); }, [t](float v) { t->SetRotation(v); }, toDegrees);
}

Tween& TweenLocalRotation(GameObject& target, float toDegrees, float duration) {
    Transform* t = &target.GetTransform();
    return Make<float>(
        target, duration, [t] { return t->LocalRotation(); }, [t](float v) { t->SetLocalRotation(v); }, toDegrees);
}

Tween& TweenScale(GameObject& target, Vec3 to, float duration) {
    Transform* t = &target.GetTransform();
    return Make<Vec3>(
        target, duration, [t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, to);
}

Tween& TweenColor(Graphic& target, Color to, float duration) {
    Graphic* g = &target;
    return Make<Color>(
        target.GetGameObject(), duration, [g] { return g->color; }, [g](Color c) { g->color = c; }, to);
}

// Filed under the group's game object, so KillTweens on that object ends this fade too.
Tween& TweenAlpha(CanvasGroup& target, float to, float duration) {
    CanvasGroup* group = &target;
    return Make<float>(
        target.GetGameObject(), duration, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to);
}

Tween& TweenValue(GameObject& owner, float from, float to, float duration, std::function<void(float)> setter) {
    return MakeFixed<float>(owner, from, to, duration, std::move(setter));
}

Tween& TweenValue(GameObject& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter) {
    return MakeFixed<Vec2>(owner, from, to, duration, std::move(setter));
}

Tween& TweenValue(GameObject& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter) {
    return MakeFixed<Vec3>(owner, from, to, duration, std::move(setter));
}

Tween& TweenValue(GameObject& owner, Color from, Color to, float duration, std::function<void(Color)> setter) {
    return MakeFixed<Color>(owner, from, to, duration, std::move(setter));
}

// Values stay where the last step left them: a killed tween does not jump to its end, and its
// OnComplete does not run.
void KillTweens(GameObject& target) { target.GetEngine().GetTweens().KillAll(target); }

}  // namespace ryn
