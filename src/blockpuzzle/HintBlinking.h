// Makes a hint cell blink: shown for 0.2 s, fading out over 0.3 s, hidden for 0.5 s, again and
// again until told to stop; it then ends fully transparent. Reached by the messages "Blinking" and
// "StopBlinking".
#pragma once

#include "engine/Component.h"
#include "engine/Sequence.h"

namespace ryn {

class HintBlinking final : public Component {
public:
    static constexpr const char* kBlinking = "Blinking";
    static constexpr const char* kStopBlinking = "StopBlinking";

    bool isBlinking = false;

    void Awake() override;
    void Blinking();
    void StopBlinking();

private:
    Sequence Blink();
};

}  // namespace ryn
