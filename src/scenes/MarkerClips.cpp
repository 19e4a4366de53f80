// Marker, effect and panel clips.
#include "scenes/MarkerClips.h"

#include <cmath>
#include <numbers>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace ryn::MarkerClips {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

float Wave(float t) { return 0.5f - 0.5f * std::cos(kTwoPi * t); }  // 0 at both ends, 1 half-way

}  // namespace

// The scale is written outright, from 1 at both ends of a period to 1 + amount half-way, so the
// loop has no jump at its seam. With amount 0.1 it goes 1, 1.1 and back to 1. Whatever scale the
// object had before is replaced.
AnimationClip Pulse(const char* name, float amount, float period) {
    return {name,
            period,
            true,
            [amount](GameObject& o, float t) {
                const float s = 1 + amount * Wave(t);
                o.GetTransform().SetLocalScale({s, s, 1});
            },
            {}};
}

AnimationClip Burst(const char* name, float growth, float duration) {
    return {name, duration, false,
            [growth](GameObject& o, float t) {
                const float eased = Evaluate(Ease::OutCubic, t);
                const float s = 1 + growth * eased;
                o.GetTransform().SetLocalScale({s, s, 1});
                // Just the alpha is written, so a colour set before the burst stays. It falls from
                // 0.9 to 0 while the scale reaches 1 + growth; an object without an Image simply
                // grows.
                if (Image* image = o.GetComponent<Image>()) image->color.a = 0.9f * (1 - eased);
            },
            [](GameObject& o) {
                if (Image* image = o.GetComponent<Image>()) image->color.a = 0;
            }};
}

// The sampler captures `tipChild` as a bare pointer, so its characters must outlive the clip, as a
// string literal does.
AnimationClip Bob(const char* name, const char* tipChild, float height, float period) {
    return {name,
            period,
            true,
            [tipChild, height](GameObject& o, float t) {
                // The child is looked up by name at each sample, so no pointer to it is kept;
                // without it, or without its rect transform, the sample does nothing.
                GameObject* tip = o.FindChild(tipChild);
                const Image* ring = o.GetComponent<Image>();
                if (tip == nullptr || tip->GetRectTransform() == nullptr) return;
                // The tip moves between `height` and 14 above it: with height 100 it goes 100,
                // 114, 100.
                tip->GetRectTransform()->anchoredPosition = {0, height + 14 * Wave(t)};
                Image* tipImage = tip->GetComponent<Image>();
                // The whole colour is copied, alpha included, at each sample, so a recoloured ring
                // recolours its tip too.
                if (tipImage && ring) tipImage->color = ring->color;
            },
            {}};
}

AnimationClip SettleIn(const char* name, float duration) {
    return {name,
            duration,
            false,
            [](GameObject& o, float t) {
                // Starts at 0.86 and ends at exactly 1, fast at first: half-way the ease gives
                // 0.875, so the scale is already 0.9825.
                const float s = 0.86f + 0.14f * Evaluate(Ease::OutCubic, t);
                o.GetTransform().SetLocalScale({s, s, 1});
            },
            {}};
}

}  // namespace ryn::MarkerClips
