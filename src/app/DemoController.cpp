// DemoController: the demo button's reactions.
#include "app/DemoController.h"

#include <charconv>
#include <string>

#include "app/DemoBeep.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

namespace ryn {

// Loads the saved click count, then answers two inputs: a button press saves the new count and
// restarts the shape animations, and the back key fades the panel.
void DemoController::Awake() {
    beep_ = GetEngine().GetAudio().AddClip(MakeBeep());
    const std::string stored = GetEngine().GetStore().Get(kClicksKey).value_or("0");
    const char* end = stored.data() + stored.size();
    // Text that is not wholly a number, such as "12x", may already have set the count, so it is
    // put back to 0.
    if (std::from_chars(stored.data(), end, clicks_).ptr != end || clicks_ < 0) clicks_ = 0;
    ShowClicks();
}

void DemoController::Update() {
    if (GetEngine().GetInput().BackPressed()) TogglePanel();
}

void DemoController::OnButton() {
    GetEngine().GetAudio().PlayOneShot(beep_, 0.8f);
    ++clicks_;
    GetEngine().GetStore().Set(kClicksKey, std::to_string(clicks_));
    ShowClicks();
    if (GameObject* t = triangle.Get()) {
        // Ending the old turn first makes the new 120 degrees count from the angle reached so far.
        KillTweens(*t);
        TweenRotation(*t, t->GetTransform().Rotation() + 120, 0.5f).SetEase(Ease::OutCubic);
    }
    if (GameObject* c = circle.Get()) {
        KillTweens(*c);
        // A pulse cut short may have left the circle enlarged.
        c->GetTransform().SetLocalScale({1, 1, 1});
        const ObjectRef target = c;
        TweenScale(*c, {1.3f, 1.3f, 1}, 0.15f).SetEase(Ease::OutCubic).OnComplete([target] {
            // The object may be gone by the time the first half ends, so it is looked up again.
            if (GameObject* o = target.Get()) TweenScale(*o, {1, 1, 1}, 0.25f).SetEase(Ease::InOutCubic);
        });
    }
}

void DemoController::ShowClicks() {
    if (GameObject* label = clickLabel.Get())
        if (Text* text = label->GetComponent<Text>()) text->SetText("Clicks: " + std::to_string(clicks_) + " · 눌림");
}

void DemoController::TogglePanel() {
    if (!panel) return;
    // The current alpha decides, so a press during a fade goes by how far it has got.
    const bool show = panel->alpha < 0.5f;
    panel->blocksRaycasts = show;
    TweenAlpha(*panel, show ? 1.0f : 0.0f, 0.25f);
}

}  // namespace ryn
