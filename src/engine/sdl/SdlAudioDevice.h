// Sound through SDL's audio device and our own mixer: one-shots overlap on a pool of voices, music has
// a voice of its own, and the mix is limited so it never clips. When no audio device can be opened the
// calls still keep the music state, so the game behaves the same, silently.
#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/AudioDevice.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SoundMixer.h"

namespace ryn {

class Log;

class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int kOneShotChannels = SoundMixer::kOneShotVoices;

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
    bool Audible() const override { return Open(); }

    bool Open() const { return device_ != 0; }
    // One-shots sounding right now.
    int PlayingOneShots() const;

private:
    // Holds the audio thread off the mixer while the game changes it.
    class Lock final {
    public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) {
            if (device_) SDL_LockAudioDevice(device_);
        }
        ~Lock() {
            if (device_) SDL_UnlockAudioDevice(device_);
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };

    static void Fill(void* self, Uint8* stream, int bytes);
    std::vector<float> Convert(const AudioClip& clip) const;

    const Log& log_;
    std::optional<SdlLibraries> libraries_;  // the audio subsystem, held only while it has a device
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 44100;
    SoundMixer mixer_;
    // Kept for the silent case; with a device the mixer's own state answers.
    bool musicPlaying_ = false, musicPaused_ = false;
};

}  // namespace ryn
