// The controller of "Init", the first scene: on every load (the first start, later starts, and the
// reload when the game comes back from the background) it runs the start-up steps and starts the
// outside services, shows the title for 4 s on the very first start and 2 s later, then fades to
// "Main", or first shows the consent pop-up when the two consents are not both given.
#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class InitController final : public Component {
public:
    static constexpr double kFirstTitleSeconds = 4.0;
    static constexpr double kTitleSeconds = 2.0;

    // Set by the scene builder.
    ObjectRef Title;              // the title picture; shown opaque white when the sequence starts
    ObjectRef AgreeTermsPrivacy;  // carries the consent pop-up

    void Awake() override;
    void Start() override;

private:
    Sequence Play();
};

}  // namespace ryn
