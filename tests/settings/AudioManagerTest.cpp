// The audio manager in a headless engine: one instance across scenes, delayed music, settings, the
// effects and the piano run.
#include "settings/AudioManager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "RecordingAudio.h"
#include "engine/HeadlessHarness.h"
#include "state/Config.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {
namespace {

// Clip ids as a scene would set them: the effects 0 to 5, the piano 10 to 17, the music 30.
constexpr ClipId kPianoBase = 10;
constexpr ClipId kMusic = 30;

// Fills every clip field with an id, in contrast to the managers further down that start without
// clips and have to synthesise them. The ids are never added to the device, which is enough here
// because RecordingAudio only notes the ids it is given.
void AddPresetManager(Engine& engine, const char* name) {
    auto& manager = engine.CreateObject(name).AddComponent<AudioManager>();
    manager._btnEffect = 0;
    manager._clearEffect = 1;
    manager._getCoinEffect = 2;
    manager._resetEffect = 3;
    manager._blockUpEffect = 4;
    manager._blockDownEffect = 5;
    for (ClipId i = 0; i < 8; ++i) manager.piano.push_back(kPianoBase + i);
    manager.music = kMusic;
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const Config config = Config::Load(std::filesystem::path(RYN_ASSET_DIR) / "config.json");
        // The preferences are global, so each test points them at the store of its own harness
        // before anything is read or written.
        SecurePlayerPrefs::Use(harness_.Store(), config.Secrets());
        harness_.GetEngine().SetAudioDevice(&audio_);
        harness_.GetEngine().RegisterScene("First", [](Engine& e) { AddPresetManager(e, "AudioManager"); });
        // The object has another name than in the first scene, so that Find can tell which of the
        // two managers survived a scene change.
        harness_.GetEngine().RegisterScene("Second", [](Engine& e) { AddPresetManager(e, "AudioManager (2)"); });
    }

    // Both settings are 1 for on and 0 for off. They must be stored before the scene loads,
    // because the manager reads them when it starts; the single frame afterwards lets that start
    // happen.
    void StartWithSettings(int music, int effects) {
        SecurePlayerPrefs::SetInt(RynData::dataBGM, music);
        SecurePlayerPrefs::SetInt(RynData::dataEffect, effects);
        ASSERT_TRUE(harness_.LoadScene("First"));
        harness_.RunFrames(1);
        ASSERT_NE(AudioManager::instance, nullptr);
    }

    // Declared before the harness and so destroyed after it: the engine holds a pointer to this
    // device for as long as it lives.
    RecordingAudio audio_;
    HeadlessHarness harness_;
};

TEST_F(AudioManagerTest, PianoRunsUpAndDownRepeatingEachEndNote) {
    StartWithSettings(0, 1);
    AudioManager& audio = *AudioManager::instance;
    // Two notes move the run off its beginning, so the 0 expected from the first call below shows
    // that PianoReset went back to the lowest note.
    audio.PianoEffect();
    audio.PianoEffect();
    audio.PianoReset();
    // Calls 5 to 8 happen with effects off: silent, but the run moves on.
    const std::vector<int> expected = {0, 1, 2, 3, -1, -1, -1, -1, 7, 6, 5, 4, 3, 2, 1, 0, 0};
    // With eight notes, calls 5 to 8 pass notes 4 to 7 in silence. Call 9 sounds 7 again as the
    // repeated top note, calls 10 to 16 fall from 6 to 0, and call 17 repeats 0 before the run
    // turns upwards.
    for (std::size_t call = 0; call < expected.size(); ++call) {
        // Sets the manager's own flag directly, so neither the stored setting nor ResetSound is
        // involved.
        audio.effect = expected[call] >= 0;
        audio_.shots.clear();
        audio.PianoEffect();
        const std::vector<ClipId> sounded = expected[call] >= 0 ? std::vector<ClipId>{kPianoBase + expected[call]}
                                                                : std::vector<ClipId>{};
        EXPECT_EQ(audio_.shots, sounded) << "call " << call + 1;
    }
    audio.PianoEffect();
    EXPECT_EQ(audio_.shots.back(), kPianoBase + 1) << "call 18 rises again";
}

TEST_F(AudioManagerTest, AShorterPianoListGoesOnFromItsTopNote) {
    StartWithSettings(0, 1);
    AudioManager& audio = *AudioManager::instance;
    for (int call = 0; call < 6; ++call) audio.PianoEffect();
    // Six calls have sounded notes 0 to 5, so note 6 would be next. The new list ends at index 2,
    // and both following calls must sound that top note instead of reading beyond it.
    audio.piano = {kPianoBase, kPianoBase + 1, kPianoBase + 2};
    audio_.shots.clear();
    audio.PianoEffect();
    audio.PianoEffect();
    EXPECT_EQ(audio_.shots, (std::vector<ClipId>{kPianoBase + 2, kPianoBase + 2})) << "never past the list's end";
}

TEST_F(AudioManagerTest, EffectsPlayOnceAtFullVolumeOnlyWhenOn) {
    StartWithSettings(0, 1);
    AudioManager& audio = *AudioManager::instance;
    // Listed in the order of the preset ids, so the expected shots 0 to 5 prove that each method
    // plays the clip of its own field.
    const std::vector<void (AudioManager::*)()> effects = {
        &AudioManager::BtnEffect,   &AudioManager::ClearEffect,   &AudioManager::GetCoinEffect,
        &AudioManager::ResetEffect, &AudioManager::BlockUpEffect, &AudioManager::BlockDownEffect,
    };
    for (const auto play : effects) (audio.*play)();
    EXPECT_EQ(audio_.shots, (std::vector<ClipId>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(audio_.volumes, std::vector<float>(6, 1.0f));

    // Storing the value is not enough for the test: ResetSound makes the manager read it again.
    // After that the six effects and the piano add nothing, and the count stays at the six shots
    // from before.
    SecurePlayerPrefs::SetInt(RynData::dataEffect, 0);
    audio.ResetSound();
    for (const auto play : effects) (audio.*play)();
    audio.PianoEffect();
    EXPECT_EQ(audio_.shots.size(), 6u);
}

TEST_F(AudioManagerTest, MusicStartsTwoSecondsAfterStartAndIsNotRestarted) {
    StartWithSettings(1, 1);
    // Together with the frame already run by StartWithSettings this is still short of the
    // two-second delay; the next 0.2 s pass it.
    harness_.Advance(1.9);
    EXPECT_EQ(audio_.musicStarts, 0);
    harness_.Advance(0.2);
    EXPECT_EQ(audio_.musicStarts, 1);
    EXPECT_EQ(audio_.music, kMusic);
    EXPECT_TRUE(audio_.looping);

    AudioManager::instance->PlayBGM();
    EXPECT_EQ(audio_.musicStarts, 1) << "already playing";
    // Pausing and resuming carry on the same playback, so the device sees no further PlayMusic and
    // the start count stays at 1.
    AudioManager::instance->PauseBGM();
    EXPECT_FALSE(audio_.IsMusicPlaying());
    AudioManager::instance->UnPauseBGM();
    EXPECT_TRUE(audio_.IsMusicPlaying());
    EXPECT_EQ(audio_.musicStarts, 1);
}

TEST_F(AudioManagerTest, MusicOffAtStartStaysOffUntilTheSettingIsReRead) {
    StartWithSettings(0, 1);
    AudioManager& audio = *AudioManager::instance;
    // Longer than the two-second delay, so a delayed start that ignored the setting would have
    // shown by now. The direct PlayBGM call after it is refused as well.
    harness_.Advance(3);
    audio.PlayBGM();
    EXPECT_EQ(audio_.musicStarts, 0);

    SecurePlayerPrefs::SetInt(RynData::dataBGM, 1);
    audio.ResetSound();
    EXPECT_EQ(audio_.musicStarts, 0) << "re-reading starts nothing";
    audio.PlayBGM();
    EXPECT_EQ(audio_.musicStarts, 1);

    // With the setting read again as 0, PauseBGM does nothing and the music plays on. Code that
    // turns the music off after re-reading the setting therefore has to call StopBGM.
    SecurePlayerPrefs::SetInt(RynData::dataBGM, 0);
    audio.ResetSound();
    audio.PauseBGM();
    EXPECT_TRUE(audio_.IsMusicPlaying()) << "pause obeys the setting";
    audio.StopBGM();
    EXPECT_FALSE(audio_.IsMusicPlaying()) << "stop does not";
}

TEST_F(AudioManagerTest, ALaterSceneKeepsTheFirstInstanceAndItsMusic) {
    StartWithSettings(1, 1);
    AudioManager* first = AudioManager::instance;
    harness_.Advance(2.5);
    ASSERT_EQ(audio_.musicStarts, 1);

    ASSERT_TRUE(harness_.LoadScene("Second"));
    // Long enough for the second manager's own delayed start, so a duplicate that lived on and
    // played would raise the start count to 2.
    harness_.Advance(3);
    // The same pointer as before the scene change: the first object outlives its scene, and the
    // later scene's manager is removed along with its object.
    EXPECT_EQ(AudioManager::instance, first);
    EXPECT_NE(harness_.Find("AudioManager"), nullptr);
    EXPECT_EQ(harness_.Find("AudioManager (2)"), nullptr);
    EXPECT_EQ(audio_.musicStarts, 1);
    EXPECT_TRUE(audio_.IsMusicPlaying());
}

TEST(AudioManagerSoundsTest, AnInstanceWithoutClipsSynthesisesTheGameSounds) {
    HeadlessHarness harness;
    SecurePlayerPrefs::Use(harness.Store(),
                           Config::Load(std::filesystem::path(RYN_ASSET_DIR) / "config.json").Secrets());
    harness.GetEngine().RegisterScene("Only", [](Engine& e) { e.CreateObject("Audio").AddComponent<AudioManager>(); });
    ASSERT_TRUE(harness.LoadScene("Only"));
    // They are made on a worker thread and reach the device in a frame soon after, unasked.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Seven effects, eight piano notes and one piece of music make 16 clips. Each frame gives
    // finished clips a chance to reach the device. The limit is in real time, because the worker
    // thread does not follow the harness's simulated clock.
    while (harness.Audio().clips.size() < 7u + 8u + 1u && std::chrono::steady_clock::now() < deadline) {
        harness.RunFrames(1);
    }
    const AudioManager& audio = *AudioManager::instance;
    EXPECT_EQ(harness.Audio().clips.size(), 7u + 8u + 1u);
    EXPECT_EQ(audio.piano.size(), 8u);
    EXPECT_GE(audio.music, 0);
    // Whole-number division drops the fraction, so a length from 20 s up to just under 21 s gives
    // 20.
    EXPECT_EQ(harness.Audio().clips.at(static_cast<std::size_t>(audio.music)).samples.size() /
                  static_cast<std::size_t>(harness.Audio().clips.at(static_cast<std::size_t>(audio.music)).sampleRate),
              20u)
        << "about 20 s of music";
}

TEST(AudioManagerSoundsTest, ASoundAskedForBeforeItsClipIsReadyStillPlays) {
    HeadlessHarness harness;
    SecurePlayerPrefs::Use(harness.Store(),
                           Config::Load(std::filesystem::path(RYN_ASSET_DIR) / "config.json").Secrets());
    harness.GetEngine().RegisterScene("Only", [](Engine& e) { e.CreateObject("Audio").AddComponent<AudioManager>(); });
    ASSERT_TRUE(harness.LoadScene("Only"));
    harness.RunFrames(1);  // Start reads the settings: effects on by default
    // No frame runs between these two calls and the check, so the calls themselves must get their
    // clips to the device; waiting for a later frame to deliver them would leave the shots empty.
    AudioManager::instance->BtnEffect();
    AudioManager::instance->PianoEffect();
    ASSERT_EQ(harness.Audio().shots.size(), 2u);
    // The fields must hold the ids that were played, which also shows that they were filled in by
    // the time the calls returned.
    EXPECT_EQ(harness.Audio().shots[0].clip, AudioManager::instance->_btnEffect);
    EXPECT_EQ(harness.Audio().shots[1].clip, AudioManager::instance->piano.front());
}

// Synthesis is most of a start's work, so it waits until something could be heard.
TEST(AudioManagerSoundsTest, NothingIsSynthesisedUntilASoundCouldBeHeard) {
    struct Case {
        const char* name;
        bool audible;
        int music, effects;
        bool synthesised;
    };
    // An inaudible device prevents the work even with both settings on. With an audible one,
    // either setting is enough by itself.
    const Case cases[] = {
        {"no device", false, 1, 1, false},
        {"both settings off", true, 0, 0, false},
        {"music only", true, 1, 0, true},
        {"effects only", true, 0, 1, true},
    };
    for (const Case& c : cases) {
        HeadlessHarness harness;
        SilentAudioDevice device(c.audible);
        harness.GetEngine().SetAudioDevice(&device);
        SecurePlayerPrefs::Use(harness.Store(),
                               Config::Load(std::filesystem::path(RYN_ASSET_DIR) / "config.json").Secrets());
        SecurePlayerPrefs::SetInt(RynData::dataBGM, c.music);
        SecurePlayerPrefs::SetInt(RynData::dataEffect, c.effects);
        harness.GetEngine().RegisterScene("Only",
                                          [](Engine& e) { e.CreateObject("Audio").AddComponent<AudioManager>(); });
        ASSERT_TRUE(harness.LoadScene("Only"));
        harness.RunFrames(1);
        // Asking for sounds is part of the check: where nothing can be heard, even a direct
        // request must not start the synthesis.
        AudioManager::instance->BtnEffect();
        AudioManager::instance->PianoEffect();
        EXPECT_EQ(!device.clips.empty(), c.synthesised) << c.name;
        // Reached only by the case with both settings off. Its earlier requests left no shot, so
        // the count of 1 is the button sound asked for after effects were turned on, again without
        // a frame in between.
        if (c.audible && !c.synthesised) {
            SecurePlayerPrefs::SetInt(RynData::dataEffect, 1);
            AudioManager::instance->ResetSound();
            AudioManager::instance->BtnEffect();
            EXPECT_EQ(device.shots.size(), 1u) << c.name << ": effects turned on later are heard at once";
        }
    }
}

}  // namespace
}  // namespace ryn
