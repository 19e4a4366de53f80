// Layout of a UI object inside its parent's rectangle, in reference pixels as Unity lays it out:
// the anchors pick a point (or a stretch) of the parent's rect, the anchored position places the
// pivot from there, and the size is the anchors' stretch plus sizeDelta.
#pragma once

#include "engine/Math.h"

namespace ryn {

class GameObject;

class RectTransform final {
public:
    explicit RectTransform(GameObject& owner) : owner_(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // The rect's width and height.
    Vec2 Size() const;
    // Sets sizeDelta so the rect gets this size with its current anchors.
    void SetSize(Vec2 size);
    // The rect in the object's own space (x, y: bottom-left corner relative to the pivot).
    Rect LocalRect() const;
    // Stretches over the whole parent rect (anchors 0..1, no offsets).
    void FillParent();

    // Where anchoredPosition (0, 0) puts the pivot, in the parent's local space.
    Vec2 AnchorReference() const;
    // The parent's rect size, or zero when the parent is not a UI object.
    Vec2 ParentSize() const;

    GameObject& GetGameObject() const { return owner_; }

private:
    GameObject& owner_;
};

}  // namespace ryn
