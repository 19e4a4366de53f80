// Fitting the results card to the star and the coin offer.
#include "scenes/ResultsCardFit.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "flow/ProgressStar.h"

namespace ryn {

// Recomputes the card's rectangle from the current state of the offer and the star each time it
// runs; a missing offer counts as hidden, a missing star as shown.
void ResultsCardFit::Update() {
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr) return;
    const CanvasGroup* group = offer ? offer->GetComponent<CanvasGroup>() : nullptr;
    const bool offerShown = group != nullptr && group->alpha > 0;
    const float bottom = offerShown ? bottomWithOffer : bottomWithoutOffer;
    const ProgressStar* steps = star ? star->GetComponent<ProgressStar>() : nullptr;
    const float drop = steps != nullptr && steps->Hidden() ? dropWithoutStar : 0;
    // The centre lies midway between the edges: with top 600, drop 228 and bottom -400 it is -14,
    // and the height is 772.
    rect->anchoredPosition.y = (top - drop + bottom) / 2;
    rect->SetSize({rect->Size().x, top - drop - bottom});
    if (RectTransform* headingRect = heading ? heading->GetRectTransform() : nullptr)
        headingRect->anchoredPosition.y = -drop;
}

}  // namespace ryn
