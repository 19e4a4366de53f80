// The mixer-backed audio device on SDL's dummy driver (real mixing, no speakers), and without any device.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/Log.h"
#include "engine/sdl/SdlAudioDevice.h"

namespace ryn {
namespace {

// Plays generated tones through the audio device and checks which channels it reports as busy.
// Beep makes the clips, AddClip turns them into ids, and the play calls take those ids. Mixing
// goes on in real time, so tests either use clips long enough to outlast the checks or wait for an
// end with Eventually.
AudioClip Beep(float seconds, int rate = 22050) {
    AudioClip clip;
    clip.sampleRate = rate;
    const int n = static_cast<int>(seconds * static_cast<float>(rate));
    // The sine advances 0.1 radian a sample, a period of about 63 samples, so the pitch follows
    // the sample rate: near 350 Hz at 22050.
    for (int i = 0; i < n; ++i) clip.samples.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 0.1)));
    return clip;
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the deadline, in case the condition came true during the final sleep.
    return condition();
}

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    // The driver is read from the environment when a device opens, so it is set before any test
    // calls Open.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    Log log_{[](LogLevel, std::string_view) {}};
};

TEST_F(SdlAudioDeviceTest, MusicPlaysPausesResumesAndStops) {
    SdlAudioDevice audio(log_);
    ASSERT_TRUE(audio.Open());
    const ClipId music = audio.AddClip(Beep(1.0f));
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.PlayMusic(music, true, 0.5f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.PauseMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.ResumeMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(SdlAudioDeviceTest, MusicWithoutLoopEndsByItselfAndLoopingMusicGoesOn) {
    SdlAudioDevice audio(log_);
    ASSERT_TRUE(audio.Open());
    audio.PlayMusic(audio.AddClip(Beep(0.05f)), false, 1);
    EXPECT_TRUE(Eventually([&] { return !audio.IsMusicPlaying(); }));
    audio.PlayMusic(audio.AddClip(Beep(0.05f)), true, 1);
    // Six times the length of the clip, so music that did not loop would have ended well before
    // the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(audio.IsMusicPlaying());
}

TEST_F(SdlAudioDeviceTest, OneShotsOverlapEachOtherAndNeverTakeTheMusicChannel) {
    SdlAudioDevice audio(log_);
    ASSERT_TRUE(audio.Open());
    // At one second the shots outlast the calls below, so none frees its channel by ending. Their
    // rate differs from the music's.
    const ClipId shot = audio.AddClip(Beep(1.0f, 44100));
    audio.PlayMusic(audio.AddClip(Beep(1.0f)), true, 1);
    for (int i = 0; i < 3; ++i) audio.PlayOneShot(shot, 0.8f);
    EXPECT_EQ(audio.PlayingOneShots(), 3);
    // Twice as many as there are channels, so the limit is passed whatever its value.
    for (int i = 0; i < 2 * SdlAudioDevice::kOneShotChannels; ++i) audio.PlayOneShot(shot, 1);
    EXPECT_EQ(audio.PlayingOneShots(), SdlAudioDevice::kOneShotChannels) << "the oldest make way";
    EXPECT_TRUE(audio.IsMusicPlaying());
}

TEST_F(SdlAudioDeviceTest, UnknownClipsAreIgnored) {
    SdlAudioDevice audio(log_);
    // The device has neither been opened nor given a clip, so these ids match nothing, the
    // negative one included.
    audio.PlayOneShot(42, 1);
    audio.PlayOneShot(-1, 1);
    audio.PlayMusic(7, true, 1);
    EXPECT_EQ(audio.PlayingOneShots(), 0);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(SdlAudioDeviceTest, WithoutADeviceTheMusicStateIsStillKept) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudioDevice audio(log_);
        EXPECT_FALSE(audio.Open());
        const ClipId music = audio.AddClip(Beep(0.1f));
        audio.PlayOneShot(music, 1);
        audio.PlayMusic(music, true, 1);
        EXPECT_TRUE(audio.IsMusicPlaying());
        audio.PauseMusic();
        EXPECT_FALSE(audio.IsMusicPlaying());
        audio.ResumeMusic();
        audio.StopMusic();
        EXPECT_FALSE(audio.IsMusicPlaying());
    }
    // The environment belongs to the whole process and SetUpTestSuite runs once, so later tests
    // would inherit the bad driver. The inner block destroys the device first.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace ryn
