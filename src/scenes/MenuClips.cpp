// Menu clips.
#include "scenes/MenuClips.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace ryn::MenuClips {

AnimationClip Glow(const char* name, float peakAlpha, float period) {
    return {name,
            period,
            true,
            [peakAlpha](GameObject& o, float t) {
                const float wave = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * t);
                if (Image* image = o.GetComponent<Image>()) image->color.a = peakAlpha * wave;
                const float s = 1 + 0.06f * wave;
                o.GetTransform().SetLocalScale({s, s, 1});
            },
            {}};
}

}  // namespace ryn::MenuClips
