// RectTransform: anchors, pivot and size turned into a local position and rectangle.
#include "engine/RectTransform.h"

#include "engine/GameObject.h"

namespace ryn {

namespace {
// Null both for a root object and for a parent without a RectTransform; callers then lay out
// against a zero-sized parent.
const RectTransform* ParentRect(const GameObject& object) {
    const GameObject* parent = object.Parent();
    return parent ? parent->GetRectTransform() : nullptr;
}
}  // namespace

Vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect(owner_);
    return parent ? parent->Size() : Vec2{};
}

// With a parent 800 wide, anchors 0.25 to 0.75 and sizeDelta 20, the width is 400 + 20 = 420.
// ParentSize calls the parent's Size, so each call walks up the chain and nothing is cached.
Vec2 RectTransform::Size() const { return Scale(ParentSize(), anchorMax - anchorMin) + sizeDelta; }

// Solves Size for sizeDelta against the parent's present size. With differing anchors, a later
// parent resize still changes the result.
void RectTransform::SetSize(Vec2 size) { sizeDelta = size - Scale(ParentSize(), anchorMax - anchorMin); }

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::FillParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect(owner_);
    if (!parent) return {};
    const Vec2 parentSize = parent->Size();
    const Vec2 parentMin = Scale(parent->pivot, parentSize) * -1.0f;
    // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4. In a
    // parent 100 wide with a centred pivot that is -50 + 40 = -10.
    const Vec2 anchor = anchorMin + Scale(anchorMax - anchorMin, pivot);
    return parentMin + Scale(parentSize, anchor);
}

}  // namespace ryn
