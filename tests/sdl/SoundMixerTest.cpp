// The mixer: overlapping sounds never clip, quiet ones pass untouched, music pauses where it was.
#include "engine/sdl/SoundMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace ryn {
namespace {

// Feeds the mixer generated clips and checks the mixed samples as numbers, without a sound device.
// AddClip returns the handle that PlayOneShot and PlayMusic take, and each Mix call moves playback
// on by the frames it fills, so the size and order of the MixFrames calls decide which sample
// comes next. The output is interleaved stereo: frame n is at indexes 2n and 2n + 1.
std::vector<float> Tone(float amplitude, int frames, float step = 0.05f) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = amplitude * std::sin(float(i) * step);
    return samples;
}

std::vector<std::int16_t> MixFrames(SoundMixer& mixer, int frames) {
    std::vector<std::int16_t> out(2 * static_cast<std::size_t>(frames));
    mixer.Mix(out);
    return out;
}

int Peak(const std::vector<std::int16_t>& out) {
    int peak = 0;
    for (const std::int16_t s : out) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(SoundMixerTest, OverlappingLoudSoundsNeverReachFullScale) {
    SoundMixer mixer;
    const int loud = mixer.AddClip(Tone(0.9f, 4000));
    mixer.PlayMusic(mixer.AddClip(Tone(0.8f, 4000, 0.011f)), true, 1);
    // Together the peaks could add up to 5 * 0.9 + 0.8 = 5.3 times full scale.
    for (int i = 0; i < 5; ++i) mixer.PlayOneShot(loud, 1);
    const auto out = MixFrames(mixer, 4000);
    EXPECT_LT(Peak(out), 32767);
    EXPECT_GT(Peak(out), 30000) << "still loud";
    const auto atFullScale =
        std::count_if(out.begin(), out.end(), [](std::int16_t s) { return std::abs(int(s)) >= 32767; });
    EXPECT_EQ(atFullScale, 0);
}

TEST(SoundMixerTest, QuietSoundsPassUnchangedAndTheLimiterIsSmooth) {
    SoundMixer mixer;
    mixer.PlayOneShot(mixer.AddClip(std::vector<float>{0.5f, -0.25f, 0.7f}), 1);
    const auto out = MixFrames(mixer, 3);
    // 0.5 * 32766 = 16383: below the limiter's reach a sample is only scaled and rounded.
    EXPECT_EQ(out[0], std::lround(0.5f * 32766));
    EXPECT_EQ(out[1], out[0]) << "both channels";
    EXPECT_EQ(out[2], std::lround(-0.25f * 32766));
    EXPECT_EQ(out[4], std::lround(0.7f * 32766));
    float previous = 0;
    for (float x = 0; x < 4; x += 0.01f) {
        const float y = SoundMixer::Limit(x);
        EXPECT_GE(y, previous) << x;
        EXPECT_LE(y, 1.0f) << x;
        EXPECT_EQ(SoundMixer::Limit(-x), -y);
        previous = y;
    }
}

TEST(SoundMixerTest, PausedMusicResumesWhereItStoppedAndOneShotsEnd) {
    SoundMixer mixer;
    std::vector<float> ramp(100);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 200;
    mixer.PlayMusic(mixer.AddClip(ramp), false, 1);
    mixer.PlayOneShot(mixer.AddClip(std::vector<float>(10, 0.1f)), 1);
    // Twenty frames outlast the 10-sample one-shot and leave the music at sample 20. The five
    // frames mixed during the pause must not move it, so it resumes with ramp[20] = 0.1, or 3277.
    MixFrames(mixer, 20);
    EXPECT_EQ(mixer.PlayingOneShots(), 0);
    mixer.PauseMusic();
    EXPECT_FALSE(mixer.MusicPlaying());
    EXPECT_EQ(MixFrames(mixer, 5)[0], 0) << "silence while paused";
    mixer.ResumeMusic();
    EXPECT_EQ(MixFrames(mixer, 1)[0], std::lround(ramp[20] * 32766));
    MixFrames(mixer, 100);
    EXPECT_FALSE(mixer.MusicPlaying()) << "music that does not loop ends";
}

}  // namespace
}  // namespace ryn
