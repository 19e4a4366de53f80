// A clickable UI object: calls onClick when the pointer goes down and up over it while it (and every
// enclosing canvas group) is interactable. Needs a raycast target (an Image or Text) on the object or
// a child to be hit.
#pragma once

#include "engine/Component.h"
#include "engine/PointerHandlers.h"
#include "engine/Signal.h"

namespace ryn {

class Button final : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    bool interactable = true;
    Signal onClick;

    bool RequiresRectTransform() const override { return true; }
    // Interactable and not inside a non-interactable canvas group.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

private:
    bool pressed_ = false;
};

}  // namespace ryn
