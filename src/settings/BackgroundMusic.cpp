// The background music's score (chords, bass, arpeggio, melody) and its rendering.
#include "settings/BackgroundMusic.h"

#include <array>
#include <vector>

#include "settings/SampleBuffer.h"

namespace ryn {

namespace {

constexpr double kBeat = 60.0 / 92.0;  // seconds per beat at 92 beats per minute
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeat * kBeatsPerBar;
constexpr float kMusicPeak = 0.5f;  // leaves room for the effects on top

struct Chord {
    int root;                  // MIDI note of the bass
    std::array<int, 3> triad;  // MIDI notes of the pad
};

// C, A minor, F, G, C, E minor, F, G.
constexpr std::array<Chord, 8> kChords = {{
    {36, {60, 64, 67}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {43, {55, 59, 62}},
    {36, {60, 64, 67}},
    {40, {55, 59, 64}},
    {41, {57, 60, 65}},
    {43, {55, 59, 62}},
}};

struct MelodyNote {
    int midi;
    int beats;
};

// Four beats per bar, eight bars.
constexpr std::array<MelodyNote, 27> kMelody = {{
    {76, 1}, {79, 1}, {84, 1}, {83, 1}, {81, 2}, {76, 1}, {79, 1}, {77, 1}, {81, 1},
    {84, 1}, {81, 1}, {79, 3}, {74, 1}, {76, 1}, {79, 1}, {84, 1}, {88, 1}, {86, 2},
    {83, 1}, {79, 1}, {81, 1}, {84, 1}, {77, 1}, {81, 1}, {79, 2}, {83, 1}, {74, 1},
}};

void AddPads(SampleBuffer& music) {
    for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
        for (const int note : kChords[bar].triad) {
            music.Add(Tone{.frequency = Tone::MidiFrequency(note),
                           .duration = kBar + 0.4,
                           .attack = 0.35,
                           .release = 0.6,
                           .amplitude = 0.16f,
                           .partials = {1, 0.2f, 0.05f}},
                      static_cast<double>(bar) * kBar);
        }
    }
}

void AddBass(SampleBuffer& music) {
    for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
        for (int half = 0; half < 2; ++half) {
            music.Add(Tone{.frequency = Tone::MidiFrequency(kChords[bar].root),
                           .duration = kBar / 2,
                           .attack = 0.01,
                           .decay = 0.6,
                           .release = 0.1,
                           .amplitude = 0.45f,
                           .partials = {1, 0.35f, 0.1f}},
                      static_cast<double>(bar) * kBar + half * kBar / 2);
        }
    }
}

// Quiet plucked eighth notes running up and down the chord.
void AddArpeggio(SampleBuffer& music) {
    constexpr std::array<int, 8> kPattern = {0, 1, 2, 3, 2, 1, 0, 1};
    for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
        const auto& triad = kChords[bar].triad;
        for (std::size_t step = 0; step < kPattern.size(); ++step) {
            const int index = kPattern[step];
            const int note = index < 3 ? triad[static_cast<std::size_t>(index)] + 12 : triad[0] + 24;
            music.Add(Tone{.frequency = Tone::MidiFrequency(note),
                           .duration = kBeat,
                           .attack = 0.003,
                           .decay = 0.18,
                           .release = 0.05,
                           .amplitude = 0.1f,
                           .partials = {1, 0.4f, 0.15f},
                           .damping = 1.0},
                      static_cast<double>(bar) * kBar + static_cast<double>(step) * kBeat / 2);
        }
    }
}

void AddMelody(SampleBuffer& music) {
    double at = 0;
    for (const auto& [midi, beats] : kMelody) {
        music.Add(Tone{.frequency = Tone::MidiFrequency(midi),
                       .duration = beats * kBeat + 0.3,
                       .attack = 0.01,
                       .decay = 0.9,
                       .release = 0.3,
                       .amplitude = 0.3f,
                       .partials = {1, 0.3f, 0.12f, 0.05f},
                       .damping = 0.6},
                  at);
        at += beats * kBeat;
    }
}

}  // namespace

AudioClip ComposeBackgroundMusic(std::stop_token stop) {
    // Tails that run past the last bar continue at the start, so the loop point is inaudible.
    SampleBuffer music(SampleBuffer::kMusicRate, static_cast<double>(kChords.size()) * kBar,
                       SampleBuffer::Overflow::Wrap, stop);
    AddPads(music);
    AddBass(music);
    AddArpeggio(music);
    AddMelody(music);
    return stop.stop_requested() ? AudioClip{} : music.ToClip(kMusicPeak);
}

}  // namespace ryn
