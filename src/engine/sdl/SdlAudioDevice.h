// Sound through SDL2_mixer: clips become mixer chunks in the device's format; one-shots play on a pool
// of channels and overlap, music plays on a channel of its own. When no audio device can be opened the
// calls still keep the music state, so the game behaves the same, silently.
#pragma once

#include <vector>

#include "engine/AudioDevice.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlLibraries.h"

namespace ryn {

class Log;

class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int kOneShotChannels = 16;

    explicit SdlAudioDevice(const Log& log);
    ~SdlAudioDevice() override;

    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    ClipId AddClip(AudioClip clip) override;
    void PlayOneShot(ClipId clip, float volume) override;
    void PlayMusic(ClipId clip, bool loop, float volume) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    bool IsMusicPlaying() const override;

    bool Open() const { return open_; }
    // One-shots sounding right now.
    int PlayingOneShots() const;

private:
    struct Clip {
        std::vector<Uint8> pcm;  // in the device's format; the chunk points into it
        ChunkPtr chunk;
    };
    Mix_Chunk* ChunkFor(ClipId clip) const;
    std::vector<Uint8> Convert(const AudioClip& clip) const;

    const Log& log_;
    SdlLibraries libraries_;
    bool open_ = false;
    std::vector<Clip> clips_;
    // Kept for the silent case; with a device the mixer's own state answers.
    bool musicPlaying_ = false, musicPaused_ = false;
};

}  // namespace ryn
