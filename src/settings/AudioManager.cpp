// The audio manager's single-instance rule, its settings, the music control and the piano run.
#include "settings/AudioManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "settings/GameSounds.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {
// Plays sounds that are synthesised in the background. ResetSound reads the settings and may start
// the synthesis; Update hands finished parts to the device, and the play methods fetch them
// earlier when a sound is wanted. synthesis_ links these paths: it lives until effects and music
// have both been taken, and while it is null the loaders return at once.
constexpr float kMusicVolume = 1.0f;
}

void AudioManager::SynthesizeWhenHeard() {
    // A filled piano list means the effects are already there, so a later change of settings does
    // not synthesise them again.
    if (synthesis_ || !piano.empty() || !(sound || effect) || !source().Audible()) return;
    synthesis_ = std::make_unique<SoundSynthesis>();
}

void AudioManager::Update() {
    if (synthesis_ && synthesis_->EffectsReady()) LoadEffects();
    // The pointer is tested again because LoadEffects may just have released the synthesis.
    if (synthesis_ && synthesis_->MusicReady()) LoadMusic();
}

void AudioManager::LoadEffects() {
    if (!synthesis_ || !synthesis_->HoldsEffects()) return;
    GameSounds sounds = synthesis_->TakeEffects();
    AudioDevice& device = source();
    _btnEffect = device.AddClip(std::move(sounds.button));
    _clearEffect = device.AddClip(std::move(sounds.clear));
    _getCoinEffect = device.AddClip(std::move(sounds.getCoin));
    _resetEffect = device.AddClip(std::move(sounds.reset));
    _blockUpEffect = device.AddClip(std::move(sounds.blockUp));
    _blockDownEffect = device.AddClip(std::move(sounds.blockDown));
    _refuseEffect = device.AddClip(std::move(sounds.refuse));
    for (AudioClip& note : sounds.piano) piano.push_back(device.AddClip(std::move(note)));
    DropFinishedSynthesis();
}

void AudioManager::LoadMusic() {
    if (!synthesis_ || !synthesis_->HoldsMusic()) return;
    music = source().AddClip(synthesis_->TakeMusic());
    DropFinishedSynthesis();
}

// Callers have checked that synthesis_ is set. Whichever of the two loads comes last releases it.
void AudioManager::DropFinishedSynthesis() {
    if (!synthesis_->HoldsEffects() && !synthesis_->HoldsMusic()) synthesis_.reset();
}

void AudioManager::Start() {
    ResetSound();
    // PlayBGM checks the setting again after the delay, so music switched off in the meantime
    // stays silent.
    if (sound) StartSequence(PlayBGMLater());
    direction = 1;
    index = 0;
}

Sequence AudioManager::PlayBGMLater() {
    co_await WaitSeconds(kMusicDelaySeconds);
    PlayBGM();
}

AudioDevice& AudioManager::source() const { return GetEngine().GetAudio(); }

// Takes a pointer to the member, not its value: LoadEffects may fill the member in, and an id
// copied before that would still be -1.
void AudioManager::PlayEffect(ClipId AudioManager::*clip) {
    if (!effect) return;
    LoadEffects();
    if (this->*clip >= 0) source().PlayOneShot(this->*clip, vol);
}

// Without a OneClick guard every call plays; under one, only the first does.
void AudioManager::ButtonSound() {
    if (instance == nullptr) return;
    if (instance->oneClickDepth_ > 0) {
        if (instance->clicked_) return;
        instance->clicked_ = true;
    }
    instance->BtnEffect();
}

AudioManager::OneClick::OneClick() {
    // Only the outermost guard clears the mark, so a nested one cannot allow a second click.
    if (instance != nullptr && instance->oneClickDepth_++ == 0) instance->clicked_ = false;
}

AudioManager::OneClick::~OneClick() {
    // A guard made before the instance existed was not counted; the test keeps the depth from
    // falling below zero.
    if (instance != nullptr && instance->oneClickDepth_ > 0) --instance->oneClickDepth_;
}

void AudioManager::BtnEffect() { PlayEffect(&AudioManager::_btnEffect); }
void AudioManager::ClearEffect() { PlayEffect(&AudioManager::_clearEffect); }
void AudioManager::GetCoinEffect() { PlayEffect(&AudioManager::_getCoinEffect); }
void AudioManager::ResetEffect() { PlayEffect(&AudioManager::_resetEffect); }
void AudioManager::BlockUpEffect() { PlayEffect(&AudioManager::_blockUpEffect); }
void AudioManager::BlockDownEffect() { PlayEffect(&AudioManager::_blockDownEffect); }
void AudioManager::RefuseEffect() { PlayEffect(&AudioManager::_refuseEffect); }

void AudioManager::PianoEffect() {
    LoadEffects();
    const int notes = static_cast<int>(piano.size());
    if (notes == 0) return;
    index = std::clamp(index, 0, notes - 1);  // the list may have been replaced by a shorter one
    if (effect) source().PlayOneShot(piano[static_cast<std::size_t>(index)], vol);
    // The end notes sound twice as the run turns: three notes play as 0, 1, 2, 2, 1, 0, 0, 1.
    index += direction;
    if (index == notes) {
        direction = -1;
        index = notes - 1;
    } else if (index == -1) {
        direction = 1;
        index = 0;
    }
}

void AudioManager::PianoReset() {
    direction = 1;
    index = 0;
}

void AudioManager::PlayBGM() {
    if (sound) LoadMusic();
    // Music that is already playing is left alone, not started over.
    if (sound && music >= 0 && !source().IsMusicPlaying()) source().PlayMusic(music, true, kMusicVolume);
}

// Stops whatever the setting says, unlike pausing and resuming, which act only while music is on.
void AudioManager::StopBGM() { source().StopMusic(); }

void AudioManager::PauseBGM() {
    if (sound) source().PauseMusic();
}

void AudioManager::UnPauseBGM() {
    if (sound) source().ResumeMusic();
}

void AudioManager::ResetSound() {
    // With nothing stored, music is off and effects are on.
    sound = SecurePlayerPrefs::GetInt(RynData::dataBGM, 0) == 1;
    effect = SecurePlayerPrefs::GetInt(RynData::dataEffect, 1) == 1;
    SynthesizeWhenHeard();
}

}  // namespace ryn
