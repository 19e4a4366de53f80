// The background music: a calm eight-bar piece in C major that loops without a seam.
#pragma once

#include <stop_token>

#include "engine/AudioDevice.h"

namespace ryn {

// Gives up within a note once `stop` is requested (the game ended first), returning no clip.
AudioClip ComposeBackgroundMusic(std::stop_token stop = {});

}  // namespace ryn
