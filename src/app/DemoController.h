// Makes the demo scene react: its button beeps, turns the triangle, pulses the circle and counts the
// clicks in the preference store (so they survive a restart), and the back key shows or hides the
// panel behind a canvas group.
#pragma once

#include "engine/AudioDevice.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class CanvasGroup;
class Text;

class DemoController final : public Component {
public:
    // Set by the scene builder.
    ObjectRef triangle, circle, clickLabel;
    CanvasGroup* panel = nullptr;

    void Awake() override;
    void Update() override;

    static constexpr const char* kClicksKey = "demoClicks";

    void OnButton();

private:
    void ShowClicks();
    void TogglePanel();

    ClipId beep_ = -1;
    int clicks_ = 0;
};

}  // namespace ryn
