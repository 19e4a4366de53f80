// The blink cycle of a hint cell.
#include "blockpuzzle/HintBlinking.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tweens.h"

namespace ryn {

namespace {
// Runs a blink loop on the object's Image, started and stopped by messages. StopBlinking only
// clears isBlinking; the loop and the running fade both read that flag, so the loop ends after its
// current wait.
constexpr double kShown = 0.2;
constexpr float kFade = 0.3f;
constexpr double kAfterFadeStart = 0.8;
}  // namespace

void HintBlinking::Awake() {
    RegisterMessage(kBlinking, [this] { Blinking(); });
    RegisterMessage(kStopBlinking, [this] { StopBlinking(); });
}

void HintBlinking::Blinking() {
    isBlinking = true;
    StartSequence(Blink());
}

void HintBlinking::StopBlinking() { isBlinking = false; }

Sequence HintBlinking::Blink() {
    Image* image = GetComponent<Image>();
    if (image == nullptr) co_return;
    const Color start = WithAlpha(image->color, 1);
    const Color end = WithAlpha(image->color, 0);
    while (isBlinking) {
        image->color = start;
        co_await WaitSeconds(kShown);
        TweenValue(GetGameObject(), start, end, kFade, [this, image, end](Color c) {
            // A stop during the fade hides the cell at once.
            image->color = isBlinking ? c : end;
        }).SetEase(Ease::InCubic);
        // Counted from the start of the fade: 0.3 s fading, then 0.5 s hidden.
        co_await WaitSeconds(kAfterFadeStart);
    }
    image->color = end;
}

}  // namespace ryn
