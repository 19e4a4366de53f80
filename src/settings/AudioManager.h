// The game's one sound player: background music, the six effects and the piano notes that rise and
// fall along a stroke, honouring the music and effects settings. The first instance created lives
// for the whole run (it survives scene loads); any later one removes itself. Other code reaches it
// through `instance`.
#pragma once

#include <memory>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/SingleInstance.h"
#include "settings/SoundSynthesis.h"

namespace ryn {

class AudioManager final : public SingleInstance<AudioManager, Lifetime::Run> {
public:
    bool sound = false;   // music is on
    bool effect = false;  // sound effects are on

    // Clips on the engine's audio device. Left unset (-1), the instance synthesises the game's own
    // sounds on a worker thread from its first frame, once a setting is on and the device can be
    // heard: they reach the device in the first frame after they are ready, or at once when a sound
    // is asked for before then.
    ClipId _btnEffect = -1;
    ClipId _clearEffect = -1;
    ClipId _getCoinEffect = -1;
    ClipId _resetEffect = -1;
    ClipId _blockUpEffect = -1;
    ClipId _blockDownEffect = -1;
    ClipId _refuseEffect = -1;
    std::vector<ClipId> piano;  // lowest note first
    ClipId music = -1;          // the source's own clip

    void Start() override;
    void Update() override;

    // The button sound through the instance; nothing when there is none (a scene built alone).
    static void ButtonSound();

    // While one lives, the button sound plays at most once: one press is one click, also when the
    // back key clicks and the close it runs clicks as its own button would.
    class OneClick final {
    public:
        OneClick();
        ~OneClick();
        OneClick(const OneClick&) = delete;
        OneClick& operator=(const OneClick&) = delete;
    };

    void BtnEffect();
    void ClearEffect();
    void GetCoinEffect();
    void ResetEffect();
    void BlockUpEffect();
    void BlockDownEffect();
    // A soft low click: a step the stroke cannot take.
    void RefuseEffect();
    // The next note of the rising and falling run; the run advances even with effects off.
    void PianoEffect();
    void PianoReset();

    void PlayBGM();
    void StopBGM();
    void PauseBGM();
    void UnPauseBGM();
    // Re-reads both settings; starts and stops nothing but the synthesis of sounds now wanted.
    void ResetSound();

private:
    static constexpr double kMusicDelaySeconds = 2.0;

    // Synthesis is a good part of a start's work: none while nothing could be heard.
    void SynthesizeWhenHeard();
    // Hand the synthesised sounds to the device, waiting for them if needed; each once.
    void LoadEffects();
    void LoadMusic();
    void DropFinishedSynthesis();
    Sequence PlayBGMLater();
    void PlayEffect(ClipId AudioManager::*clip);
    AudioDevice& source() const;

    std::unique_ptr<SoundSynthesis> synthesis_;  // until all its sounds are on the device
    float vol = 1.0f;
    int oneClickDepth_ = 0;  // OneClick guards alive
    bool clicked_ = false;   // the button sound has played under them
    int direction = 1;
    int index = 0;
};

}  // namespace ryn
