// The synthesised sounds: the piano notes form a rising scale and the music loops without a click.
#include "settings/BackgroundMusic.h"
#include "settings/GameSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace ryn {
namespace {

// Examines the synthesised clips as plain sample data, with no engine or audio device. Music and
// Sounds each build their clips on the first call and hand the same constant object to every later
// caller, so the synthesis is not repeated for each test. Pitch turns part of a clip into a
// frequency, which the piano tests compare between notes and within one note; the remaining tests
// look at lengths, peaks and steps between samples.
const AudioClip& Music() {
    static const AudioClip music = ComposeBackgroundMusic();
    return music;
}

const GameSounds& Sounds() {
    static const GameSounds sounds = GameSounds::SynthesizeEffects();
    return sounds;
}

// The fundamental by autocorrelation over a window after the attack: the shortest lag that
// correlates almost as well as the best one (a lag of two periods scores as high as one).
double Pitch(const AudioClip& clip, std::size_t kStart = 2000) {
    // The sum reads up to sample kStart + 4095 + 400, so a clip needs at least kStart + 4496
    // samples or at() throws. Lags are periods in samples: at 44100 samples a second, a lag of 100
    // means 441 Hz.
    constexpr std::size_t kWindow = 4096;
    constexpr std::size_t kMinLag = 20;
    constexpr std::size_t kMaxLag = 400;
    std::vector<double> score(kMaxLag + 1, 0.0);
    double best = 0;
    for (std::size_t lag = kMinLag; lag <= kMaxLag; ++lag) {
        for (std::size_t i = kStart; i < kStart + kWindow; ++i) {
            score[lag] += static_cast<double>(clip.samples.at(i)) * clip.samples.at(i + lag);
        }
        best = std::max(best, score[lag]);
    }
    // Both end lags are left out, since a peak is judged against a neighbour on each side.
    for (std::size_t lag = kMinLag + 1; lag < kMaxLag; ++lag) {
        const bool peak = score[lag] >= score[lag - 1] && score[lag] >= score[lag + 1];
        if (peak && score[lag] >= 0.9 * best) return static_cast<double>(clip.sampleRate) / static_cast<double>(lag);
    }
    // No peak gives 0, which fails the comparisons below rather than passing as a pitch.
    return 0;
}

TEST(GameSoundsTest, PianoNotesRiseThroughOneOctaveLowestFirst) {
    const auto& piano = Sounds().piano;
    ASSERT_EQ(piano.size(), 8u);
    std::vector<double> pitches;
    for (const AudioClip& note : piano) pitches.push_back(Pitch(note));
    for (std::size_t i = 1; i < pitches.size(); ++i) {
        // A semitone is a ratio of about 1.059, so a factor of 1.04 accepts even the smallest step
        // of a scale with a little room for the whole-sample lags.
        EXPECT_GT(pitches[i], pitches[i - 1] * 1.04) << "note " << i << " is no step above note " << i - 1;
    }
    EXPECT_NEAR(pitches.back() / pitches.front(), 2.0, 0.05);
}

TEST(GameSoundsTest, EveryStepNoteIsShortAndRises) {
    for (const AudioClip& note : Sounds().piano) {
        EXPECT_LE(static_cast<double>(note.samples.size()) / note.sampleRate, 0.3);
        const double early = Pitch(note, 500);
        // Starting halfway, the window still has to fit, so a note needs at least 8991 samples.
        const double late = Pitch(note, note.samples.size() / 2);
        EXPECT_GT(late, early * 1.01) << "note of " << early << " Hz";
    }
}

TEST(GameSoundsTest, MusicLoopsWithoutAJumpAtTheSeam) {
    const auto& samples = Music().samples;
    ASSERT_GT(samples.size(), 10u * static_cast<std::size_t>(Music().sampleRate)) << "at least 10 s";
    int largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    // The step from the last sample back to the first may be no larger than the largest step
    // inside the music, so the seam does not stand out.
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
    EXPECT_GT(std::abs(samples.front()), 0) << "notes still ringing from the end carry on over the seam";
}

TEST(GameSoundsTest, EffectsAreShortAndAudible) {
    const auto& s = Sounds();
    for (const AudioClip* clip : {&s.button, &s.clear, &s.getCoin, &s.reset, &s.blockUp, &s.blockDown}) {
        const double seconds = static_cast<double>(clip->samples.size()) / clip->sampleRate;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 1.5);
        int peak = 0;
        for (const auto sample : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        EXPECT_GT(peak, 16000);
        // Whole-number division makes any last sample from -63 to 63 count as silence.
        EXPECT_EQ(clip->samples.back() / 64, 0) << "fades out instead of stopping with a click";
    }
}

TEST(GameSoundsTest, TheRefusalClickIsShortAndSofterThanEveryOtherEffect) {
    const auto& s = Sounds();
    const auto peak = [](const AudioClip& clip) {
        int p = 0;
        for (const auto sample : clip.samples) p = std::max(p, std::abs(static_cast<int>(sample)));
        return p;
    };
    const double seconds = static_cast<double>(s.refuse.samples.size()) / s.refuse.sampleRate;
    EXPECT_GT(seconds, 0.02);
    EXPECT_LT(seconds, 0.15);
    EXPECT_GT(peak(s.refuse), 4000) << "still heard";
    // The piano notes are not among the clips compared here.
    for (const AudioClip* clip : {&s.button, &s.clear, &s.getCoin, &s.reset, &s.blockUp, &s.blockDown}) {
        EXPECT_LT(peak(s.refuse), peak(*clip));
    }
    EXPECT_EQ(s.refuse.samples.back() / 64, 0);
}

}  // namespace
}  // namespace ryn
