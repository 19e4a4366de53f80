// The background music: a calm eight-bar piece in C major that loops without a seam.
#pragma once

#include "engine/AudioDevice.h"

namespace ryn {

AudioClip ComposeBackgroundMusic();

}  // namespace ryn
