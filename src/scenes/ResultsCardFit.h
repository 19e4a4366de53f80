// The results card's height follows the coin offer: while the offer shows the card reaches below it,
// otherwise it ends below the last button, so no empty band is left where the offer would be. The
// card's top stays put. On the card, a child of the panel.
#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class ResultsCardFit final : public Component {
public:
    ObjectRef offer;  // shown and hidden through its canvas group
    float top = 0;    // the card's edges in the panel's local space
    float bottomWithOffer = 0;
    float bottomWithoutOffer = 0;

    void Update() override;
};

}  // namespace ryn
