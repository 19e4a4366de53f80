// The game's sounds synthesised on a worker thread from the moment the audio manager wakes, so the
// first frame never waits for them. If the game ends first the worker stops between clips.
#pragma once

#include <future>
#include <thread>

#include "settings/GameSounds.h"

namespace ryn {

class SoundSynthesis final {
public:
    SoundSynthesis();

    // Whether Take() would return at once.
    bool Ready() const;
    // The sounds, waiting for the worker if it is not done yet. Call once.
    GameSounds Take();

private:
    std::promise<GameSounds> promise_;
    std::future<GameSounds> result_;
    std::jthread worker_;  // last: it stops and joins before the promise goes
};

}  // namespace ryn
