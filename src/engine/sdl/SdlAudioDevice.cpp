// SdlAudioDevice: clips are converted once to float at the device's rate; the audio thread only mixes.
#include "engine/sdl/SdlAudioDevice.h"

#include <cstring>
#include <span>
#include <string>

#include "engine/Log.h"

namespace ryn {

// Opens one SDL playback device and shares a single mixer between the game's calls and SDL's audio
// thread. Clips become mono float samples before they enter the mixer, and SDL then asks Fill for
// each block of output. Game-side calls lock the device around the mixer, since Fill can run at
// any moment. If opening fails, device_ stays 0 and the playback calls only keep the music flags.
SdlAudioDevice::SdlAudioDevice(const Log& log) : log_(log), libraries_(std::in_place, SDL_INIT_AUDIO, log) {
    SDL_AudioSpec wanted{};
    wanted.freq = rate_;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the mixer sees one format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        log_.Warning(std::string("no audio device, sound is off: ") + SDL_GetError());
        // Without a device the subsystem would still look for new ones every second or so, for ever.
        libraries_.reset();
        return;
    }
    // SDL opens devices paused, so Fill gets no call for sound before this.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Members are destroyed after this body, so the callback has ended before mixer_ and the audio
    // subsystem go.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    // SDL counts bytes, the mixer 16-bit samples: 1024 stereo frames are 4096 bytes, a span of
    // 2048.
    device.mixer_.Mix(std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2));
}

std::vector<float> SdlAudioDevice::Convert(const AudioClip& clip) const {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, AUDIO_F32SYS, 1, rate_) < 0) {
        log_.Error(std::string("cannot convert a sound clip: ") + SDL_GetError());
        return {};
    }
    const int bytes = static_cast<int>(clip.samples.size() * sizeof(std::int16_t));
    // SDL converts in place, so the buffer must hold the largest intermediate result, len_mult
    // times the input, not just the clip.
    std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)) *
                              2);
    std::memcpy(buffer.data(), clip.samples.data(), static_cast<std::size_t>(bytes));
    cvt.buf = buffer.data();
    cvt.len = bytes;
    if (SDL_ConvertAudio(&cvt) != 0) {
        log_.Error(std::string("cannot convert a sound clip: ") + SDL_GetError());
        return {};
    }
    // len_cvt is the converted size in bytes: 1000 samples already at 44100 Hz go in as 2000 bytes
    // and come out as 4000, so 1000 floats.
    std::vector<float> samples(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return samples;
}

ClipId SdlAudioDevice::AddClip(AudioClip clip) {
    std::vector<float> samples;
    // A clip that is not converted is still added, empty, so it gets an id like the others.
    // Converting before the lock keeps the audio thread from waiting on it.
    if (Open() && !clip.samples.empty() && clip.sampleRate > 0) samples = Convert(clip);
    const Lock lock(device_);
    return mixer_.AddClip(std::move(samples));
}

void SdlAudioDevice::PlayOneShot(ClipId clip, float volume) {
    if (!Open()) return;
    const Lock lock(device_);
    mixer_.PlayOneShot(clip, volume);
}

void SdlAudioDevice::PlayMusic(ClipId clip, bool loop, float volume) {
    // Set before the Open check, so that IsMusicPlaying has an answer without a device.
    musicPlaying_ = true;
    musicPaused_ = false;
    if (!Open()) return;
    const Lock lock(device_);
    mixer_.PlayMusic(clip, loop, volume);
}

void SdlAudioDevice::StopMusic() {
    musicPlaying_ = musicPaused_ = false;
    if (!Open()) return;
    const Lock lock(device_);
    mixer_.StopMusic();
}

void SdlAudioDevice::PauseMusic() {
    // Pausing with no music started leaves the flag clear, as the mixer does.
    if (musicPlaying_) musicPaused_ = true;
    if (!Open()) return;
    const Lock lock(device_);
    mixer_.PauseMusic();
}

void SdlAudioDevice::ResumeMusic() {
    musicPaused_ = false;
    if (!Open()) return;
    const Lock lock(device_);
    mixer_.ResumeMusic();
}

bool SdlAudioDevice::IsMusicPlaying() const {
    if (!Open()) return musicPlaying_ && !musicPaused_;
    const Lock lock(device_);
    return mixer_.MusicPlaying();
}

int SdlAudioDevice::PlayingOneShots() const {
    if (!Open()) return 0;
    const Lock lock(device_);
    return mixer_.PlayingOneShots();
}

}  // namespace ryn
