// Button: clicks only while it and every CanvasGroup above it allow interaction.
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"

namespace ryn {

bool Button::IsInteractable() const { return interactable && CanvasGroup::Interactable(GetGameObject()); }

void Button::OnPointerDown(PointerEventData& /*event*/) { pressed_ = IsInteractable(); }

void Button::OnPointerUp(PointerEventData& /*event*/) { pressed_ = false; }

void Button::OnPointerClick(PointerEventData& /*event*/) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace ryn
