// Fitting a help panel to its face.
#include "scenes/HelpPanelFit.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace ryn {

// Picks the height from the held face's canvas group: alpha above 0 gives heightHeld, while a
// missing face or group gives heightForSale. The width stays.
void HelpPanelFit::Update() {
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr) return;
    const CanvasGroup* group = held ? held->GetComponent<CanvasGroup>() : nullptr;
    const bool heldShown = group != nullptr && group->alpha > 0;
    rect->SetSize({rect->Size().x, heldShown ? heightHeld : heightForSale});
}

}  // namespace ryn
