// ScrollRect: drags move the content; with Clamped movement it stays within the view.
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace ryn {

namespace {
// Below this speed (reference pixels per second) a glide has visibly stopped.
constexpr float kRestSpeed = 1;
// How quickly the measured drag speed follows the finger (per second), as Unity smooths it.
constexpr float kVelocitySmoothing = 10;
}  // namespace

RectTransform* ScrollRect::ContentRect() const {
    const GameObject* object = content.Get();
    return object ? object->GetRectTransform() : nullptr;
}

// The content's rectangle in this object's own space, found by taking two opposite corners through
// world space. An empty rect when there is no content.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* rect = ContentRect();
    if (!rect) return {};
    const Rect local = rect->LocalRect();
    const Transform& from = content->GetTransform();
    const Transform& to = GetTransform();
    const Vec2 a = to.InverseTransformPoint(from.TransformPoint({local.x, local.y, 0})).xy();
    const Vec2 b =
        to.InverseTransformPoint(from.TransformPoint({local.x + local.width, local.y + local.height, 0})).xy();
    // Minimum and absolute difference keep the size positive when a negative scale swaps the
    // corners.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Subtracting two world points leaves only the movement. It is turned into the parent's space,
// where anchoredPosition is measured. Callers check first that content exists.
Vec2 ScrollRect::DragDelta(const PointerEventData& event) const {
    const Camera& camera = GetEngine().GetCamera();
    const Vec3 world = camera.ScreenToWorldPoint(event.position) -
                       camera.ScreenToWorldPoint(event.position - event.delta);
    const GameObject* parent = content->Parent();
    return parent ? parent->GetTransform().InverseTransformVector(world).xy() : world.xy();
}

Vec2 ScrollRect::ToContentParent(Vec2 localOffset) const {
    const Vec3 world = GetTransform().TransformVector({localOffset, 0});
    const GameObject* parent = content->Parent();
    return parent ? parent->GetTransform().InverseTransformVector(world).xy() : world.xy();
}

// The shift, in the view's space, that brings the content back in bounds; zero when it is. Content
// smaller than the view is held to the left and top edges.
Vec2 ScrollRect::ClampOffset() const {
    const Rect view = GetGameObject().GetRectTransform()->LocalRect();
    const Rect c = ContentBounds();
    Vec2 offset;
    if (horizontal) {
        if (c.width <= view.width || c.x > view.x) {
            offset.x = view.x - c.x;
        } else if (c.x + c.width < view.x + view.width) {
            // For a view from 0 to 100 and content from -250 to 50, this gives 50, closing the gap
            // at the right.
            offset.x = view.x + view.width - (c.x + c.width);
        }
    }
    if (vertical) {
        const float viewTop = view.y + view.height, contentTop = c.y + c.height;
        if (c.height <= view.height || contentTop < viewTop) {
            offset.y = viewTop - contentTop;
        } else if (c.y > view.y) {
            offset.y = view.y - c.y;
        }
    }
    return offset;
}

void ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* rect = ContentRect();
    if (!rect) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // Moved first and corrected after, so the overshoot is measured on the real position.
    rect->anchoredPosition = rect->anchoredPosition + delta;
    if (movementType != MovementType::Clamped) return;
    const Vec2 offset = ClampOffset();
    if (offset.x == 0 && offset.y == 0) return;
    rect->anchoredPosition = rect->anchoredPosition + ToContentParent(offset);
    // Only the blocked axis stops; a glide goes on along the other.
    if (offset.x != 0) velocity_.x = 0;
    if (offset.y != 0) velocity_.y = 0;
}

void ScrollRect::Update() {
    RectTransform* rect = ContentRect();
    if (!rect) return;
    // Unscaled time, so scrolling still works when game time is slowed or paused.
    const float dt = static_cast<float>(GetEngine().GetTime().unscaledDeltaTime);
    // The measured speed below divides by dt.
    if (dt <= 0) return;
    if (dragging_ && inertia) {
        const Vec2 measured = (rect->anchoredPosition - previousPosition_) * (1 / dt);
        // A frame of 0.02 s moves the speed 0.2 of the way to the measured one; the cap at 1 keeps
        // long frames from overshooting.
        velocity_ = Lerp(velocity_, measured, std::min(1.0f, dt * kVelocitySmoothing));
    } else if (!dragging_) {
        // Gliding, and (with Clamped movement) pulling back content that code moved out of bounds.
        if (inertia) {
            // The rate is the share of speed left after one second, whatever the frame rate: at
            // 0.25, half is left after 0.5 s.
            velocity_ = velocity_ * std::pow(decelerationRate, dt);
            if (velocity_.Length() < kRestSpeed) velocity_ = {};
        }
        MoveContent(velocity_ * dt);
    }
    previousPosition_ = rect->anchoredPosition;
}

// A press stops a running glide, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*event*/) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& /*event*/) {
    if (!ContentRect()) return;
    dragging_ = true;
    previousPosition_ = ContentRect()->anchoredPosition;
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (dragging_ && ContentRect()) MoveContent(DragDelta(event));
}

void ScrollRect::OnEndDrag(PointerEventData& /*event*/) {
    if (!dragging_) return;
    dragging_ = false;
    // With inertia the smoothed speed is kept, and Update glides on from it.
    if (!inertia) velocity_ = {};
    onEndDrag.Invoke();
}

// 0 shows the left or bottom end, 1 the right or top. With a view from 0 to 100 and content from
// -50 to 250, x is 50 / 200 = 0.25. An axis that fits gives 0.
Vec2 ScrollRect::NormalizedPosition() const {
    const Rect view = GetGameObject().GetRectTransform()->LocalRect();
    const Rect c = ContentBounds();
    return {c.width > view.width ? (view.x - c.x) / (c.width - view.width) : 0,
            c.height > view.height ? (view.y - c.y) / (c.height - view.height) : 0};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    RectTransform* rect = ContentRect();
    if (!rect) return;
    const Rect view = GetGameObject().GetRectTransform()->LocalRect();
    const Rect c = ContentBounds();
    Vec2 offset;
    // NormalizedPosition solved for the content's edge: 0.25 of an excess of 200 puts it at -50.
    // An axis that fits is left alone.
    if (c.width > view.width) offset.x = view.x - position.x * (c.width - view.width) - c.x;
    if (c.height > view.height) offset.y = view.y - position.y * (c.height - view.height) - c.y;
    rect->anchoredPosition = rect->anchoredPosition + ToContentParent(offset);
    // Otherwise a leftover glide would carry the content away from the position just set.
    velocity_ = {};
}

}  // namespace ryn
