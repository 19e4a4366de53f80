// Fitting the results card to the coin offer.
#include "scenes/ResultsCardFit.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace ryn {

void ResultsCardFit::Update() {
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr) return;
    // A missing offer, or one without a canvas group, counts as not shown.
    const CanvasGroup* group = offer ? offer->GetComponent<CanvasGroup>() : nullptr;
    const bool offerShown = group != nullptr && group->alpha > 0;
    const float bottom = offerShown ? bottomWithOffer : bottomWithoutOffer;
    // Position and height both follow from the edges: top 500 and bottom -600 give y -50 and
    // height 1100.
    rect->anchoredPosition.y = (top + bottom) / 2;
    rect->SetSize({rect->Size().x, top - bottom});
}

}  // namespace ryn
