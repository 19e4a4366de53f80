// A headless engine with the secure store bound, a recording audio device, and two small scenes,
// "Main" and "Play", that each carry a settings panel built the way the game's scenes wire one:
// an image and a text per toggle, and an AudioManager with clips.
// Each scene counts its builds, so a reload shows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "RecordingAudio.h"
#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "settings/AudioManager.h"
#include "settings/LanguageController.h"
#include "settings/SettingsController.h"
#include "state/Config.h"
#include "state/MainMenuObject.h"
#include "state/Popups.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

// Runs settings code in a headless engine where a test can inspect stored preferences, played
// sounds, scene builds and object positions. SetUp clears the shared state, binds the preference
// store and registers one builder per scene. Loading a scene, through Open or directly, then runs
// its builder, and the lookups find objects by name in whatever that build made. A derived fixture
// that overrides SetUp must call this one first, and must fill extras before it loads a scene.
// RynData and SecurePlayerPrefs are static and outlive a test, so TearDown puts both back.
class SettingsFixture : public ::testing::Test {
protected:
    static constexpr ClipId kClick = 0;

    void SetUp() override {
        RynData::Reset();
        // Static, so the file is parsed once for the process and later tests reuse the result.
        static const Config config = Config::Load(std::filesystem::path(RYN_ASSET_DIR) / "config.json");
        SecurePlayerPrefs::Use(h.Store(), config.Secrets());
        h.GetEngine().SetAudioDevice(&audio);
        for (const char* scene : {"Main", "Play"}) {
            // Copying the pointer is enough because the names are string literals, and capturing
            // this works because the engine lives inside the fixture's own harness.
            h.GetEngine().RegisterScene(scene, [this, scene](Engine& engine) {
                ++builds[scene];
                BuildScene(engine, scene);
            });
        }
    }
    void TearDown() override {
        // The bound store belongs to h, which is destroyed with the fixture, so preferences move
        // to an in-memory store while h still exists.
        SecurePlayerPrefs::UseInMemory(StoreSecrets{});
        RynData::Reset();
    }

    // Loads the scene and runs its Start frame.
    void Open(const char* scene) {
        // An ASSERT macro returns from the function it stands in, so Open has to return void, and
        // a failure here ends Open but not the calling test.
        ASSERT_TRUE(h.LoadScene(scene));
        h.RunFrames(1);
        // Both pointers belong to the build just loaded. A reload creates new components, so they
        // must be looked up again after one.
        settings = h.Get<SettingsController>("Settings");
        language = h.Get<LanguageController>("LanguagePanel");
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(language, nullptr);
    }

    std::string TextOf(const std::string& object) const {
        const Text* text = h.Get<Text>(object);
        // A missing object or component yields a marker that shows up in the failed comparison,
        // where dereferencing null would crash the test run.
        return text ? text->GetText() : "<none>";
    }
    Color ColorOf(const std::string& object) const {
        const Graphic* graphic = h.Get<Image>(object);
        // The image is tried first, so an object carrying both kinds reports its image's colour.
        // Negative components mark "nothing found", since no ordinary colour has them.
        if (!graphic) graphic = h.Get<Text>(object);
        return graphic ? graphic->color : Color{-1, -1, -1, -1};
    }
    // The loaded scene must hold an object of this name; unlike TextOf, there is no fallback
    // value.
    Vec2 PositionOf(const std::string& object) const { return h.Find(object)->GetRectTransform()->anchoredPosition; }
    // Counts over the fixture's whole life, not per scene, so a test that loads several times
    // compares a count from before with one from after.
    int Clicks() const { return static_cast<int>(std::count(audio.shots.begin(), audio.shots.end(), kClick)); }

    HeadlessHarness h;
    RecordingAudio audio;
    std::map<std::string, int> builds;
    // Null until Open has run; a test that loads a scene by itself leaves both pointers null.
    SettingsController* settings = nullptr;
    LanguageController* language = nullptr;
    int themeMessages = 0;
    // More objects for a scene, made after the panel: register before opening the scene.
    std::map<std::string, std::function<void(Engine&, GameObject& canvas)>> extras;

private:
    GameObject& Ui(Engine& engine, const std::string& name, GameObject& parent) {
        return engine.CreateUIObject(name, &parent);
    }
    ObjectRef Shown(Engine& engine, const std::string& name, GameObject& parent, bool image) {
        GameObject& object = Ui(engine, name, parent);
        if (image) {
            object.AddComponent<Image>();
        } else {
            object.AddComponent<Text>();
        }
        return &object;
    }

    void BuildScene(Engine& engine, const std::string& scene) {
        auto& audioManager = engine.CreateObject("AudioManager").AddComponent<AudioManager>();
        // The same clip that Clicks looks for, so a button sound is told apart from other shots.
        audioManager._btnEffect = kClick;
        audioManager.music = 30;
        GameObject& canvas = engine.CreateUIObject("Canvas");
        GameObject& panel = Ui(engine, "Settings", canvas);
        // Starting at the table's parked position lets a test tell an opened panel from a closed
        // one by position alone.
        panel.GetRectTransform()->anchoredPosition = PopupTable::Of(PopupId::Settings).parked;
        SettingsController& c = panel.AddComponent<SettingsController>();
        // Each build subscribes to its own new controller, so one message adds one to the count
        // however often the scene was reloaded.
        c.themeChanged.AddListener([this] { ++themeMessages; });
        c.Effect_img = Shown(engine, "EffectImg", panel, true);
        c.Effect_text = Shown(engine, "EffectText", panel, false);
        c.BGM_img = Shown(engine, "BGMImg", panel, true);
        c.BGM_text = Shown(engine, "BGMText", panel, false);
        c.ColorBlind_img = Shown(engine, "ColorBlindImg", panel, true);
        c.ColorBlind_text = Shown(engine, "ColorBlindText", panel, false);
        c.AutoReset_img = Shown(engine, "AutoResetImg", panel, true);
        c.AutoReset_text = Shown(engine, "AutoResetText", panel, false);
        c.Noti_img = Shown(engine, "NotiImg", panel, true);
        c.Noti_text = Shown(engine, "NotiText", panel, false);
        c.Theme_img = Shown(engine, "ThemeImg", panel, true);
        c.Theme_text = Shown(engine, "ThemeText", panel, false);

        GameObject& languagePanel = Ui(engine, "LanguagePanel", canvas);
        languagePanel.GetRectTransform()->anchoredPosition = PopupTable::Of(PopupId::Language).parked;
        languagePanel.AddComponent<LanguageController>();
        GameObject& heading = Ui(engine, "LanguageHeading", languagePanel);
        heading.AddComponent<Text>().SetLocalizationKey("Language");
        // Looked up at build time, so an extra registered after SetUp still takes part, and it
        // runs again on each reload.
        if (const auto extra = extras.find(scene); extra != extras.end()) extra->second(engine, canvas);
    }
};

}  // namespace ryn
