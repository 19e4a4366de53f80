// Procedural clips of the menus: the glow that invites the player to a button.
#pragma once

#include "engine/AnimationClip.h"

namespace ryn::MenuClips {

// Loops: the object's image fades in to `peakAlpha` and out again while it swells a little.
AnimationClip Glow(const char* name, float peakAlpha, float period);

}  // namespace ryn::MenuClips
