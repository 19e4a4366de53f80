// One synthesised note: its pitch (optionally gliding), length, loudness envelope and timbre.
#pragma once

#include <array>

namespace ryn {

struct Tone {
    double frequency = 440;   // Hz at the start
    double endFrequency = 0;  // when above 0, the pitch glides to it over the whole tone
    double duration = 0.2;    // seconds, release included
    double attack = 0.005;    // seconds of linear rise
    double decay = 0;         // seconds for the loudness to fall to 1/e; 0 holds it steady
    double release = 0.02;    // seconds of linear fade at the end
    float amplitude = 1;
    // Relative loudness of partials 1, 2, 3...; higher partials decay faster by `damping` each.
    std::array<float, 6> partials{1, 0, 0, 0, 0, 0};
    double damping = 0;

    // Equal temperament, A4 = MIDI note 69 = 440 Hz.
    static double MidiFrequency(int note);
};

}  // namespace ryn
