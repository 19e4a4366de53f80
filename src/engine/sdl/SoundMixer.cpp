// SoundMixer: voices sum in float; the limiter leaves everything below its knee alone and bends the
// rest smoothly towards full scale, which it never reaches.
#include "engine/sdl/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace ryn {

namespace {

constexpr float kKnee = 0.75f;  // below this the mix passes unchanged

}  // namespace

int SoundMixer::AddClip(std::vector<float> samples) {
    clips_.push_back(std::move(samples));
    return static_cast<int>(clips_.size()) - 1;
}

void SoundMixer::PlayOneShot(int clip, float volume) {
    if (!Valid(clip)) return;
    auto voice = std::find_if(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.clip < 0; });
    if (voice == oneShots_.end()) {
        voice = std::min_element(oneShots_.begin(), oneShots_.end(),
                                 [](const Voice& a, const Voice& b) { return a.startedAt < b.startedAt; });
    }
    *voice = Voice{clip, 0, std::clamp(volume, 0.0f, 1.0f), false, ++started_};
}

void SoundMixer::PlayMusic(int clip, bool loop, float volume) {
    if (!Valid(clip)) return;
    music_ = Voice{clip, 0, std::clamp(volume, 0.0f, 1.0f), loop, ++started_};
    musicPaused_ = false;
}

void SoundMixer::StopMusic() {
    music_ = Voice{};
    musicPaused_ = false;
}

void SoundMixer::PauseMusic() { musicPaused_ = music_.clip >= 0; }
void SoundMixer::ResumeMusic() { musicPaused_ = false; }
bool SoundMixer::MusicPlaying() const { return music_.clip >= 0 && !musicPaused_; }

int SoundMixer::PlayingOneShots() const {
    return static_cast<int>(
        std::count_if(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.clip >= 0; }));
}

// The voice's next sample, freeing it at the end of a clip that does not loop.
float SoundMixer::Next(Voice& voice) {
    const std::vector<float>& samples = clips_[static_cast<std::size_t>(voice.clip)];
    if (voice.position >= samples.size()) {
        if (!voice.loop || samples.empty()) {
            voice = Voice{};
            return 0;
        }
        voice.position = 0;
    }
    return samples[voice.position++] * voice.volume;
}

float SoundMixer::Limit(float sample) {
    const float size = std::abs(sample);
    if (size <= kKnee) return sample;
    const float bent = kKnee + (1 - kKnee) * std::tanh((size - kKnee) / (1 - kKnee));
    return std::copysign(bent, sample);
}

void SoundMixer::Mix(std::span<std::int16_t> stereo) {
    for (std::size_t frame = 0; frame + 1 < stereo.size(); frame += 2) {
        float sum = 0;
        if (music_.clip >= 0 && !musicPaused_) sum += Next(music_);
        for (Voice& voice : oneShots_) {
            if (voice.clip >= 0) sum += Next(voice);
        }
        // 32766 keeps the loudest possible sample one step below full scale.
        const auto value = static_cast<std::int16_t>(std::lround(Limit(sum) * 32766.0f));
        stereo[frame] = value;
        stereo[frame + 1] = value;
    }
}

}  // namespace ryn
