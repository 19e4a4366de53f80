// Marker and effect moves.
#include "linepuzzle/SceneMarkers.h"

#include <cmath>
#include <numbers>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"

namespace ryn::SceneMarkers {

void MoveTo(const ObjectRef& object, Vec3 position) {
    GameObject* o = object.Get();
    if (o == nullptr) return;
    KillTweens(*o);  // a shake still running must not pull it back
    o->GetTransform().SetPosition(position);
}

// The offset is a sine of three full swings, scaled down to nothing as t goes from 0 to 1. With
// amplitude 12, t = 1/12 is the first peak: 12 × 11/12 = 11 to the right. Every step is set from
// the stored rest position, so offsets don't add up, and the end puts the object back exactly
// there.
void Shake(const ObjectRef& object, float amplitude, float duration) {
    GameObject* o = object.Get();
    if (o == nullptr) return;
    KillTweens(*o);
    const Vec3 rest = o->GetTransform().Position();
    constexpr float kSwings = 3;
    TweenValue(*o, 0.0f, 1.0f, duration, [o, rest, amplitude](float t) {
        const float offset = amplitude * (1 - t) * std::sin(t * kSwings * 2 * std::numbers::pi_v<float>);
        o->GetTransform().SetPosition({rest.x + offset, rest.y, rest.z});
    }).OnComplete([o, rest] { o->GetTransform().SetPosition(rest); });
}

void Recolour(const ObjectRef& object, Color color) {
    GameObject* o = object.Get();
    if (o == nullptr) return;
    // The Text is tried only when there is no Image, so an object with both keeps its text colour.
    if (Image* image = o->GetComponent<Image>()) {
        image->color = color;
    } else if (Text* text = o->GetComponent<Text>()) {
        text->color = color;
    }
}

void RestartAnimation(const ObjectRef& object) {
    GameObject* o = object.Get();
    Animation* animation = o ? o->GetComponent<Animation>() : nullptr;
    if (animation == nullptr) return;
    // Rewinding first makes an animation that is still running start over.
    animation->Rewind();
    animation->Play();
}

void SetLinePoint(const ObjectRef& line, int index, Vec3 position) {
    GameObject* o = line.Get();
    if (LineRenderer* renderer = o ? o->GetComponent<LineRenderer>() : nullptr) renderer->SetPosition(index, position);
}

// Point 0 is the start and point 1 the end; the line's transform is left alone.
void PlaceLine(GameObject& line, Vec3 from, Vec3 to, Color color) {
    if (LineRenderer* renderer = line.GetComponent<LineRenderer>()) {
        renderer->SetPosition(0, from);
        renderer->SetPosition(1, to);
        renderer->SetColors(color);
    }
}

}  // namespace ryn::SceneMarkers
