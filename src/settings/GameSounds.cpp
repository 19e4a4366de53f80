// The six effects and the stroke's step notes, each a few synthesised tones.
#include "settings/GameSounds.h"

#include "settings/SampleBuffer.h"

namespace ryn {

namespace {

constexpr float kEffectPeak = 0.8f;
constexpr float kRefusePeak = 0.35f;

AudioClip Render(std::initializer_list<std::pair<Tone, double>> tones) {
    SampleBuffer buffer;
    for (const auto& [tone, at] : tones) buffer.Add(tone, at);
    return buffer.ToClip(kEffectPeak);
}

// A short, bright tick.
AudioClip Button() {
    return Render({{Tone{.frequency = 1320,
                         .endFrequency = 990,
                         .duration = 0.06,
                         .attack = 0.002,
                         .decay = 0.02,
                         .release = 0.01,
                         .partials = {1, 0.3f, 0.1f}},
                    0}});
}

// A bell-like rising major arpeggio that rings out.
AudioClip Clear() {
    const Tone bell{.duration = 1.0,
                    .attack = 0.004,
                    .decay = 0.35,
                    .release = 0.1,
                    .partials = {1, 0.5f, 0.25f, 0.12f},
                    .damping = 0.8};
    auto note = [&](int midi, float amplitude) {
        Tone t = bell;
        t.frequency = Tone::MidiFrequency(midi);
        t.amplitude = amplitude;
        return t;
    };
    return Render({{note(72, 0.8f), 0.0},
                   {note(76, 0.8f), 0.09},
                   {note(79, 0.8f), 0.18},
                   {note(84, 1.0f), 0.27},
                   {note(88, 0.5f), 0.27}});
}

// Two quick high notes, the second held a little.
AudioClip GetCoin() {
    const Tone chip{.duration = 0.08, .attack = 0.002, .release = 0.01, .partials = {1, 0, 0.33f, 0, 0.2f}};
    Tone first = chip;
    first.frequency = Tone::MidiFrequency(83);
    Tone second = chip;
    second.frequency = Tone::MidiFrequency(88);
    second.duration = 0.28;
    second.decay = 0.12;
    second.release = 0.05;
    return Render({{first, 0.0}, {second, 0.07}});
}

// A soft falling sweep: the board is wiped.
AudioClip Reset() {
    return Render({{Tone{.frequency = 880,
                         .endFrequency = 220,
                         .duration = 0.32,
                         .attack = 0.01,
                         .decay = 0.15,
                         .release = 0.06,
                         .partials = {1, 0.4f, 0.2f}},
                    0},
                   {Tone{.frequency = 1320,
                         .endFrequency = 330,
                         .duration = 0.32,
                         .attack = 0.01,
                         .decay = 0.1,
                         .release = 0.06,
                         .amplitude = 0.3f},
                    0.02}});
}

// A quick upward chirp.
AudioClip BlockUp() {
    return Render({{Tone{.frequency = 500,
                         .endFrequency = 1000,
                         .duration = 0.09,
                         .attack = 0.003,
                         .decay = 0.05,
                         .release = 0.02,
                         .partials = {1, 0.25f}},
                    0}});
}

// A low, short knock.
AudioClip BlockDown() {
    return Render({{Tone{.frequency = 260,
                         .endFrequency = 150,
                         .duration = 0.12,
                         .attack = 0.002,
                         .decay = 0.035,
                         .release = 0.02,
                         .partials = {1, 0.5f, 0.2f}},
                    0}});
}

// A soft, low, very short click: gentle enough to hear often.
AudioClip Refuse() {
    SampleBuffer buffer;
    buffer.Add(Tone{.frequency = 190,
                    .endFrequency = 150,
                    .duration = 0.05,
                    .attack = 0.002,
                    .decay = 0.02,
                    .release = 0.015,
                    .partials = {1, 0.3f}},
               0);
    return buffer.ToClip(kRefusePeak);
}

// A stroke's step: a short, bright note that glides up a semitone as it fades, so each step of the
// stroke sounds as a small lift; piano-like partials that fade faster than the fundamental.
AudioClip StepNote(int midi) {
    constexpr double kLift = 1.0595;  // a semitone
    const double frequency = Tone::MidiFrequency(midi);
    return Render({{Tone{.frequency = frequency,
                         .endFrequency = frequency * kLift,
                         .duration = 0.24,
                         .attack = 0.004,
                         .decay = 0.09,
                         .release = 0.04,
                         .partials = {1, 0.5f, 0.22f, 0.1f},
                         .damping = 0.7},
                    0}});
}

}  // namespace

GameSounds GameSounds::SynthesizeEffects(std::stop_token stop) {
    GameSounds sounds;
    const auto make = [&](AudioClip (*clip)()) { return stop.stop_requested() ? AudioClip{} : clip(); };
    sounds.button = make(Button);
    sounds.clear = make(Clear);
    sounds.getCoin = make(GetCoin);
    sounds.reset = make(Reset);
    sounds.blockUp = make(BlockUp);
    sounds.blockDown = make(BlockDown);
    sounds.refuse = make(Refuse);
    // C5 D5 E5 F5 G5 A5 B5 C6.
    for (const int midi : {72, 74, 76, 77, 79, 81, 83, 84}) {
        sounds.piano.push_back(stop.stop_requested() ? AudioClip{} : StepNote(midi));
    }
    return sounds;
}

}  // namespace ryn
