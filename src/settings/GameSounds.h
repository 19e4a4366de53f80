// Every sound of the game, synthesised at start by our own code: six effects, the eight piano notes
// of a stroke (a rising C major scale, lowest first) and the looping background music.
#pragma once

#include <stop_token>
#include <vector>

#include "engine/AudioDevice.h"

namespace ryn {

struct GameSounds {
    static constexpr int kPianoNotes = 8;

    AudioClip button;
    AudioClip clear;
    AudioClip getCoin;
    AudioClip reset;
    AudioClip blockUp;
    AudioClip blockDown;
    AudioClip refuse;
    std::vector<AudioClip> piano;  // kPianoNotes clips, lowest first
    AudioClip music;               // meant to loop

    // Gives up between clips once `stop` is requested; the sounds are then incomplete.
    static GameSounds Synthesize(std::stop_token stop = {});
};

}  // namespace ryn
