// Mixes the game's sounds into an output stream: one-shots over each other on a pool of voices (the
// oldest gives way when all are busy) and one music voice that may loop and pause. The sum passes a
// soft limiter, so sounds that overlap never clip. Clips are mono float samples at the output rate.
// Not thread-safe: the device that feeds the audio thread locks around every call.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ryn {

class SoundMixer final {
public:
    static constexpr int kOneShotVoices = 16;

    // Returns the clip's index; clips are never removed.
    int AddClip(std::vector<float> samples);

    void PlayOneShot(int clip, float volume);
    void PlayMusic(int clip, bool loop, float volume);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    bool MusicPlaying() const;  // started, not ended, not paused
    int PlayingOneShots() const;

    // Fills interleaved stereo 16-bit frames, advancing every voice.
    void Mix(std::span<std::int16_t> stereo);

    // Full-scale input comes out a little below full scale; quiet input passes unchanged.
    static float Limit(float sample);

private:
    struct Voice {
        int clip = -1;  // -1: free
        std::size_t position = 0;
        float volume = 1;
        bool loop = false;
        std::uint64_t startedAt = 0;  // for finding the oldest
    };

    bool Valid(int clip) const { return clip >= 0 && clip < static_cast<int>(clips_.size()); }
    float Next(Voice& voice);

    std::vector<std::vector<float>> clips_;
    std::vector<Voice> oneShots_ = std::vector<Voice>(kOneShotVoices);
    Voice music_;
    bool musicPaused_ = false;
    std::uint64_t started_ = 0;
};

}  // namespace ryn
