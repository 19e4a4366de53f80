// An audio device for tests that records what it is asked to play, including music starts, which
// the engine's silent device does not count.
#pragma once

#include <vector>

#include "engine/AudioDevice.h"

namespace ryn {

class RecordingAudio final : public AudioDevice {
public:
    ClipId AddClip(AudioClip clip) override {
        clips.push_back(std::move(clip));
        return static_cast<ClipId>(clips.size()) - 1;
    }
    void PlayOneShot(ClipId clip, float volume) override {
        shots.push_back(clip);
        volumes.push_back(volume);
    }
    void PlayMusic(ClipId clip, bool loop, float) override {
        ++musicStarts;
        music = clip;
        looping = loop;
        playing = true;
        paused = false;
    }
    void StopMusic() override { playing = paused = false; }
    void PauseMusic() override { paused = playing; }
    void ResumeMusic() override { paused = false; }
    bool IsMusicPlaying() const override { return playing && !paused; }
    bool Audible() const override { return audible; }

    std::vector<AudioClip> clips;
    std::vector<ClipId> shots;
    std::vector<float> volumes;
    int musicStarts = 0;
    ClipId music = -1;
    bool looping = false;
    bool playing = false;
    bool paused = false;
    bool audible = true;
};

}  // namespace ryn
