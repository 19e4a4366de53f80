// The game's effects, synthesised at start by our own code: six effects and the eight notes of a
// stroke's steps (a rising C major scale, lowest first, each a short note gliding up). The music is
// BackgroundMusic's.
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

    // Gives up between clips once `stop` is requested; the sounds are then incomplete.
    static GameSounds SynthesizeEffects(std::stop_token stop = {});
};

}  // namespace ryn
