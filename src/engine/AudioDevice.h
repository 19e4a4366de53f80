// Sound output as the game sees it: clips made from PCM samples, played once over each other,
// and one music channel. The SDL backend plays them; headless runs use SilentAudioDevice.
#pragma once

#include <cstdint>
#include <vector>

namespace ryn {

using ClipId = int;

// Mono 16-bit samples at `sampleRate` Hz.
struct AudioClip {
    std::vector<std::int16_t> samples;
    int sampleRate = 44100;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual ClipId AddClip(AudioClip clip) = 0;
    // Plays the clip once at volume 0..1; overlapping calls mix.
    virtual void PlayOneShot(ClipId clip, float volume) = 0;

    virtual void PlayMusic(ClipId clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    // Whether anything played would be heard; the game makes no sounds for a device that is not.
    virtual bool Audible() const = 0;
};

// Keeps the calls it received so headless tests can check what would have sounded. It counts as
// inaudible unless a test says otherwise, so a headless run synthesises no sound.
class SilentAudioDevice final : public AudioDevice {
public:
    explicit SilentAudioDevice(bool audible = false) : audible_(audible) {}

    struct Shot {
        ClipId clip;
        float volume;
    };

    ClipId AddClip(AudioClip clip) override {
        clips.push_back(std::move(clip));
        return static_cast<ClipId>(clips.size()) - 1;
    }
    void PlayOneShot(ClipId clip, float volume) override { shots.push_back({clip, volume}); }
    void PlayMusic(ClipId clip, bool, float) override {
        music = clip;
        playing = true;
        paused = false;
    }
    void StopMusic() override {
        playing = false;
        paused = false;
    }
    void PauseMusic() override {
        if (playing) paused = true;
    }
    void ResumeMusic() override { paused = false; }
    bool IsMusicPlaying() const override { return playing && !paused; }
    bool Audible() const override { return audible_; }

    std::vector<AudioClip> clips;
    std::vector<Shot> shots;
    ClipId music = -1;
    bool playing = false;
    bool paused = false;

private:
    bool audible_;
};

}  // namespace ryn
