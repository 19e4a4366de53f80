// The demo button's sound: a short sine beep with a soft start and end, made on the fly.
#pragma once

#include "engine/AudioDevice.h"

namespace ryn {

AudioClip MakeBeep(float frequencyHz = 880, float seconds = 0.15f, int sampleRate = 44100);

}  // namespace ryn
