// The results card fits what it shows. Its bottom follows the coin offer: while the offer shows the
// card reaches below it, otherwise it ends below the last button. Its top follows the star: on a
// replay the star is hidden, and the heading (title and level) comes down with the card's top into
// the star's place, so no empty band is left where either would be. On the card, a child of the panel.
#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class ResultsCardFit final : public Component {
public:
    ObjectRef offer;    // shown and hidden through its canvas group
    ObjectRef star;     // the ProgressStar, hidden on a replay
    ObjectRef heading;  // the title and the level, lowered with the top while the star is hidden
    float top = 0;      // the card's edges in the panel's local space
    float bottomWithOffer = 0;
    float bottomWithoutOffer = 0;
    float dropWithoutStar = 0;  // how far the top and the heading come down without the star

    void Update() override;
};

}  // namespace ryn
