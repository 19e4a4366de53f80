// The procedural animation clips of the play scene's markers, effects and results panel.
#pragma once

#include "engine/AnimationClip.h"

namespace ryn::MarkerClips {

// A gentle looping swell of the object's scale (current-node and hint markers).
AnimationClip Pulse(const char* name, float amount, float period);
// One burst: the ring grows and fades out, keeping the colour it was given.
AnimationClip Burst(const char* name, float growth, float duration);
// The solution marker's pointer above the node bobs and wears the marker's colour.
AnimationClip Bob(const char* name, const char* tipChild, float height, float period);
// The results panel settles into place from slightly smaller.
AnimationClip SettleIn(const char* name, float duration);

}  // namespace ryn::MarkerClips
