// The demo beep's samples.
#include "app/DemoBeep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ryn {

// Fills a clip with 16-bit samples of one sine tone, each scaled by a volume envelope.
AudioClip MakeBeep(float frequencyHz, float seconds, int sampleRate) {
    AudioClip clip;
    clip.sampleRate = sampleRate;
    const int count = static_cast<int>(seconds * static_cast<float>(sampleRate));
    const int ramp = std::max(1, sampleRate / 200);  // 5 ms in and out, so it does not click
    clip.samples.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The smallest of the three wins: at 44100 Hz the ramp is 220 samples, so sample 110 plays
        // at half volume.
        const float envelope = std::min({1.0f, static_cast<float>(i) / ramp, static_cast<float>(count - i) / ramp});
        const double phase = 2 * std::numbers::pi * frequencyHz * i / sampleRate;
        // A peak of 12000 stays well inside the 16-bit range.
        clip.samples.push_back(static_cast<std::int16_t>(12000 * envelope * std::sin(phase)));
    }
    return clip;
}

}  // namespace ryn
