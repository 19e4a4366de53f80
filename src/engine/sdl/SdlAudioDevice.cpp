// SdlAudioDevice: channel 0 is kept for music; one-shots share the rest, the oldest giving way.
#include "engine/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace ryn {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kOneShotGroup = 1;

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioDevice::SdlAudioDevice(const Log& log) : log_(log), libraries_(SDL_INIT_AUDIO, log) {
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.Warning(std::string("no audio device, sound is off: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kOneShotChannels + 1);
    Mix_ReserveChannels(1);  // channel 0 is never picked for one-shots
    Mix_GroupChannels(1, kOneShotChannels, kOneShotGroup);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
}

std::vector<Uint8> SdlAudioDevice::Convert(const AudioClip& clip) const {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format, static_cast<Uint8>(channels), rate) < 0) {
        log_.Error(std::string("cannot convert a sound clip: ") + SDL_GetError());
        return {};
    }
    const int bytes = static_cast<int>(clip.samples.size() * sizeof(std::int16_t));
    std::vector<Uint8> pcm(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(pcm.data(), clip.samples.data(), static_cast<std::size_t>(bytes));
    cvt.buf = pcm.data();
    cvt.len = bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        log_.Error(std::string("cannot convert a sound clip: ") + SDL_GetError());
        return {};
    }
    pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : bytes));
    return pcm;
}

ClipId SdlAudioDevice::AddClip(AudioClip clip) {
    Clip stored;
    if (open_ && !clip.samples.empty() && clip.sampleRate > 0) {
        stored.pcm = Convert(clip);
        if (!stored.pcm.empty())
            stored.chunk.reset(Mix_QuickLoad_RAW(stored.pcm.data(), static_cast<Uint32>(stored.pcm.size())));
    }
    clips_.push_back(std::move(stored));
    return static_cast<ClipId>(clips_.size()) - 1;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(ClipId clip) const {
    if (clip < 0 || clip >= static_cast<ClipId>(clips_.size())) return nullptr;
    return clips_[static_cast<std::size_t>(clip)].chunk.get();
}

void SdlAudioDevice::PlayOneShot(ClipId clip, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    // The volume is set before the channel starts, so no block is mixed at the previous volume.
    int channel = Mix_GroupAvailable(kOneShotGroup);
    if (channel < 0) {
        channel = Mix_GroupOldest(kOneShotGroup);
        Mix_HaltChannel(channel);
    }
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioDevice::PlayMusic(ClipId clip, bool loop, float volume) {
    musicPlaying_ = true;
    musicPaused_ = false;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_HaltChannel(kMusicChannel);
    Mix_Volume(kMusicChannel, MixVolume(volume));
    Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
}

void SdlAudioDevice::StopMusic() {
    musicPlaying_ = musicPaused_ = false;
    if (open_) Mix_HaltChannel(kMusicChannel);
}

void SdlAudioDevice::PauseMusic() {
    if (musicPlaying_) musicPaused_ = true;
    if (open_) Mix_Pause(kMusicChannel);
}

void SdlAudioDevice::ResumeMusic() {
    musicPaused_ = false;
    if (open_) Mix_Resume(kMusicChannel);
}

bool SdlAudioDevice::IsMusicPlaying() const {
    if (!open_) return musicPlaying_ && !musicPaused_;
    return Mix_Playing(kMusicChannel) != 0 && Mix_Paused(kMusicChannel) == 0;
}

int SdlAudioDevice::PlayingOneShots() const {
    if (!open_) return 0;
    return Mix_Playing(-1) - (Mix_Playing(kMusicChannel) != 0 ? 1 : 0);
}

}  // namespace ryn
