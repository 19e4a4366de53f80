// The game's sounds synthesised on a worker thread, so the first frame never waits for them: the
// effects and piano notes first (a button or a step may want them at once), then the music at a low
// priority, since it is wanted two seconds in at the earliest and takes longest. If the game ends
// first the worker stops between clips.
#pragma once

#include <future>
#include <thread>

#include "settings/GameSounds.h"

namespace ryn {

class SoundSynthesis final {
public:
    SoundSynthesis();

    // Whether the Take below would return at once.
    bool EffectsReady() const;
    bool MusicReady() const;
    // Whether the Take below is still to be called; each is called once.
    bool HoldsEffects() const { return effects_.valid(); }
    bool HoldsMusic() const { return music_.valid(); }
    // The sounds, waiting for the worker if it is not done with them yet. The effects come without music.
    GameSounds TakeEffects();
    AudioClip TakeMusic();

private:
    void Work(std::stop_token stop);

    std::promise<GameSounds> effectsPromise_;
    std::promise<AudioClip> musicPromise_;
    std::future<GameSounds> effects_;
    std::future<AudioClip> music_;
    std::jthread worker_;  // last: it stops and joins before the promises go
};

}  // namespace ryn
