// A scroll view: dragging inside it moves its content's anchored position (horizontally and/or
// vertically), the content glides on with inertia after release, and with Clamped movement the
// content never leaves the view's bounds. Snapping to pages is left to game code (onEndDrag).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "engine/PointerHandlers.h"
#include "engine/Signal.h"

namespace ryn {

class GameObject;
class RectTransform;

class ScrollRect final : public Component,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    // A UI child whose anchored position scrolls; held weakly, so destroying it only stops the scrolling.
    ObjectRef content;
    bool horizontal = true;
    bool vertical = false;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed kept after one second
    Signal onBeginDrag;
    Signal onEndDrag;

    bool RequiresRectTransform() const override { return true; }
    void Update() override;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    bool IsDragging() const { return dragging_; }
    Vec2 Velocity() const { return velocity_; }  // reference pixels per second
    void StopMovement() { velocity_ = {}; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

private:
    RectTransform* ContentRect() const;
    // The content's and the view's rects in this object's local space.
    Rect ContentBounds() const;
    Vec2 DragDelta(const PointerEventData& event) const;  // in the content's parent space
    Vec2 ToContentParent(Vec2 localOffset) const;         // from this object's space
    void MoveContent(Vec2 delta);
    Vec2 ClampOffset() const;  // in this object's space

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 previousPosition_;
};

}  // namespace ryn
