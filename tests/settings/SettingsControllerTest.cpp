// The settings panel: what a fresh install shows, each toggle with its stored value, sound and
// mirror, the theme on the main menu and on the play screen, and the language panel.
#include <gtest/gtest.h>

#include <functional>

#include "SettingsFixture.h"
#include "settings/PlayReload.h"
#include "state/FirstLaunch.h"
#include "state/ThemePalette.h"

namespace ryn {
namespace {

using SettingsPanel = SettingsFixture;

TEST_F(SettingsPanel, AFreshInstallShowsEffectsAndMusicOnTheRestOffAndWhite) {
    // Must come before Open, so that the scene starts with the first-launch values already stored.
    FirstLaunch::WriteIfFirst(100);
    Open("Main");
    settings->Settings();
    EXPECT_EQ(TextOf("EffectText"), "On");
    EXPECT_EQ(TextOf("BGMText"), "On");
    EXPECT_EQ(TextOf("ColorBlindText"), "Off");
    EXPECT_EQ(TextOf("AutoResetText"), "Off");
    EXPECT_EQ(TextOf("NotiText"), "Off") << "the first start writes notifications off";
    EXPECT_EQ(TextOf("ThemeText"), "White");
    const ThemePalette& white = ThemePalette::For(THEME::WHITE);
    EXPECT_EQ(ColorOf("ThemeText"), white.plainText) << "the pill shows the white theme's own look";
    EXPECT_EQ(ColorOf("ThemeImg"), white.plainBackground);
    EXPECT_EQ(ColorOf("EffectImg"), white.toggleOn);
    EXPECT_EQ(ColorOf("NotiImg"), white.toggleOff);
    EXPECT_TRUE(RynData::IsSettings);
    // Opening and closing show in the panel's position: it moves between the shown and the parked
    // place that PopupTable gives for its id.
    EXPECT_EQ(PositionOf("Settings"), PopupTable::Of(PopupId::Settings).shown);
    EXPECT_EQ(Clicks(), 1);

    settings->Close();
    EXPECT_FALSE(RynData::IsSettings);
    EXPECT_EQ(PositionOf("Settings"), PopupTable::Of(PopupId::Settings).parked);
    EXPECT_EQ(Clicks(), 2);
}

// Runs all cases in one open scene, so stored values, the manager's state and the click count
// carry over from case to case. Each case therefore sets its own key first and counts clicks as a
// difference.
TEST_F(SettingsPanel, EachToggleFlipsItsKeyShowsItAndClicksAsItShould) {
    struct Case {
        const char* name;
        void (SettingsController::*toggle)();
        std::string_view key;
        int before;  // stored before the tap; -1: never written
        int after;
        const char* shown;
        // Clicks this one tap must add. Turning effects off adds none and turning them on adds
        // one, so the click follows the setting as it is after the tap.
        int clicks;
        // The RynData flag that has to follow the stored value, or null where the case checks
        // none.
        bool* mirror;
    };
    // The unset cases show what a missing key counts as: effects and notifications count as on and
    // flip to 0, auto reset counts as off and flips to 1. Only a stored 1 is on, so 7 is taken as
    // off and flips to 1.
    const Case cases[] = {
        {"effects off", &SettingsController::Effect, RynData::dataEffect, 1, 0, "Off", 0, nullptr},
        {"effects unset", &SettingsController::Effect, RynData::dataEffect, -1, 0, "Off", 0, nullptr},
        {"effects on", &SettingsController::Effect, RynData::dataEffect, 0, 1, "On", 1,
         nullptr},  // effects stay on for the cases below
        {"music off", &SettingsController::BGM, RynData::dataBGM, 1, 0, "Off", 0, nullptr},
        {"music on", &SettingsController::BGM, RynData::dataBGM, 0, 1, "On", 0, nullptr},
        {"colour-blind on", &SettingsController::ColorBlind, RynData::dataColorBlindMode, 0, 1, "On", 1,
         &RynData::isColorBlind},
        {"colour-blind off", &SettingsController::ColorBlind, RynData::dataColorBlindMode, 1, 0, "Off", 1,
         &RynData::isColorBlind},
        {"auto reset on", &SettingsController::AutoReset, RynData::dataAutoReset, -1, 1, "On", 1,
         &RynData::isAutoReset},
        {"auto reset off", &SettingsController::AutoReset, RynData::dataAutoReset, 1, 0, "Off", 1,
         &RynData::isAutoReset},
        {"notifications on", &SettingsController::Noti, RynData::dataNoti, 0, 1, "On", 1, nullptr},
        {"notifications unset", &SettingsController::Noti, RynData::dataNoti, -1, 0, "Off", 1, nullptr},
        {"a stored 7 reads off", &SettingsController::Noti, RynData::dataNoti, 7, 1, "On", 1, nullptr},
    };
    const std::map<std::string_view, const char*> texts = {{RynData::dataEffect, "EffectText"},
                                                           {RynData::dataBGM, "BGMText"},
                                                           {RynData::dataColorBlindMode, "ColorBlindText"},
                                                           {RynData::dataAutoReset, "AutoResetText"},
                                                           {RynData::dataNoti, "NotiText"}};
    Open("Main");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before >= 0) {
            SecurePlayerPrefs::SetInt(c.key, c.before);
        } else {
            SecurePlayerPrefs::DeleteKey(c.key);
        }
        // The audio manager mirrors the stored values, as after a start.
        AudioManager::instance->ResetSound();
        // Starts the flag at the opposite of the expected result, so it can only be right
        // afterwards if the toggle wrote it.
        if (c.mirror) *c.mirror = !c.after;
        const int clicksBefore = Clicks();
        std::invoke(c.toggle, *settings);
        // The default of -1 is neither on nor off, so a toggle that failed to write its key cannot
        // pass.
        EXPECT_EQ(SecurePlayerPrefs::GetInt(c.key, -1), c.after);
        EXPECT_EQ(TextOf(texts.at(c.key)), c.shown);
        EXPECT_EQ(Clicks() - clicksBefore, c.clicks);
        if (c.mirror) {
            EXPECT_EQ(*c.mirror, c.after == 1);
        }
    }
    EXPECT_EQ(AudioManager::instance->effect, SecurePlayerPrefs::GetInt(RynData::dataEffect, 1) == 1);
}

TEST_F(SettingsPanel, MusicStopsAtOnceAndStartsOnlyWhenNotPlaying) {
    SecurePlayerPrefs::SetInt(RynData::dataBGM, 1);
    Open("Main");
    h.Advance(2.5);  // the manager's delayed start
    ASSERT_TRUE(audio.IsMusicPlaying());
    ASSERT_EQ(audio.musicStarts, 1);

    // Turning the music off must both silence the device and clear the manager's own flag, without
    // a frame in between.
    settings->BGM();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FALSE(AudioManager::instance->sound);
    settings->BGM();
    EXPECT_TRUE(audio.IsMusicPlaying());
    // Turning it on again is a fresh start and not a resume, so the count goes from 1 to 2.
    EXPECT_EQ(audio.musicStarts, 2);
    AudioManager::instance->PlayBGM();
    EXPECT_EQ(audio.musicStarts, 2) << "already playing: not restarted";
}

TEST_F(SettingsPanel, ThemeFlipOnTheMainMenuIsStoredShownAndToldToTheMenuWithoutAReload) {
    // The stored theme is 1 for white and 2 for black, as the two flips below show.
    SecurePlayerPrefs::SetInt(RynData::dataTheme, 1);
    Open("Main");
    // Taken before the flip, to show that the settings panel leaves the camera alone and only
    // sends its message.
    const Color camera = h.GetEngine().GetCamera().backgroundColor;
    settings->Theme();
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataTheme, 0), 2);
    EXPECT_EQ(RynData::Theme, THEME::BLACK);
    EXPECT_EQ(TextOf("ThemeText"), "Black");
    EXPECT_EQ(ColorOf("ThemeText"), ThemePalette::For(THEME::BLACK).plainText);
    EXPECT_EQ(ColorOf("ThemeImg"), ThemePalette::For(THEME::BLACK).plainBackground);
    EXPECT_EQ(themeMessages, 1) << "the menu's theme painter repaints it";
    EXPECT_EQ(h.GetEngine().GetCamera().backgroundColor, camera) << "the camera is the painter's to colour";

    settings->Theme();
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataTheme, 0), 1);
    EXPECT_EQ(RynData::Theme, THEME::WHITE);
    EXPECT_EQ(TextOf("ThemeText"), "White");
    EXPECT_EQ(themeMessages, 2);
    EXPECT_EQ(Clicks(), 2);
    // Longer than the delay of a play screen reload, so a reload scheduled by mistake would show
    // as a second build of the scene.
    h.Advance(1);
    EXPECT_EQ(builds["Main"], 1);
}

// Checks the reload from both sides of its delay: 0.05 s before it the scene must not have been
// built again, and 0.05 s after it exactly one more build must have happened where a reload is
// due.
TEST_F(SettingsPanel, ThemeAndColourBlindRestartThePlayScreenHalfASecondLater) {
    const struct {
        const char* name;
        void (SettingsController::*toggle)();
        // The value 5 is no known theme. Flipping it changes no stored theme, as the next test
        // shows on the main menu, yet on the play screen the reload still follows.
        int storedTheme;
        const char* scene;
        bool reloads;
    } cases[] = {
        {"theme on the play screen", &SettingsController::Theme, 1, "Play", true},
        {"theme stored 5 still reloads", &SettingsController::Theme, 5, "Play", true},
        {"colour-blind on the play screen", &SettingsController::ColorBlind, 1, "Play", true},
        {"colour-blind on the main menu", &SettingsController::ColorBlind, 1, "Main", false},
        {"auto reset on the play screen", &SettingsController::AutoReset, 1, "Play", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SecurePlayerPrefs::SetInt(RynData::dataTheme, c.storedTheme);
        // An earlier case has flipped the theme, and this global value would otherwise carry over
        // into the next one.
        RynData::Theme = THEME::WHITE;
        Open(c.scene);
        // Opening the scene also counts as a build, and the Play scene is opened by several cases,
        // so only the growth from here on tells of a reload.
        const int before = builds[c.scene];
        std::invoke(c.toggle, *settings);
        h.Advance(PlayReload::kDelaySeconds - 0.05);
        EXPECT_EQ(builds[c.scene], before);
        h.Advance(0.1);
        EXPECT_EQ(builds[c.scene], before + (c.reloads ? 1 : 0));
    }
}

// An unknown theme is kept as it is instead of being replaced by a default: the pill stays blank,
// 5 remains stored, the theme in use remains white, and the menu gets no message to repaint.
TEST_F(SettingsPanel, AThemeValueOtherThanOneOrTwoShowsAndChangesNothing) {
    SecurePlayerPrefs::SetInt(RynData::dataTheme, 5);
    Open("Main");
    settings->Settings();
    EXPECT_EQ(TextOf("ThemeText"), "");
    settings->Theme();
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataTheme, 0), 5);
    EXPECT_EQ(RynData::Theme, THEME::WHITE);
    EXPECT_EQ(themeMessages, 0);
}

TEST_F(SettingsPanel, TheLanguagePanelSwitchesEveryTextAndStaysOpen) {
    // Gives the panel known values, so that the Korean words for on and white can be expected
    // below.
    FirstLaunch::WriteIfFirst(100);
    Open("Main");
    settings->Settings();
    language->Language();
    EXPECT_TRUE(RynData::IsLanguage);
    EXPECT_EQ(PositionOf("LanguagePanel"), PopupTable::Of(PopupId::Language).shown);
    EXPECT_EQ(TextOf("LanguageHeading"), "Language");

    language->LanguageSelect("ko");
    EXPECT_EQ(TextOf("LanguageHeading"), "언어");
    EXPECT_EQ(TextOf("EffectText"), "켜짐") << "texts set before the switch follow it too";
    EXPECT_EQ(TextOf("ThemeText"), "화이트");
    // This code is not taken up: Korean stays in force, and the panel stays open as it does after
    // a successful choice.
    language->LanguageSelect("tlh");
    EXPECT_EQ(h.GetEngine().GetLocalization().Language(), "ko");
    EXPECT_TRUE(RynData::IsLanguage);
    EXPECT_EQ(PositionOf("LanguagePanel"), PopupTable::Of(PopupId::Language).shown);

    language->Close();
    EXPECT_FALSE(RynData::IsLanguage);
    EXPECT_EQ(PositionOf("LanguagePanel"), PopupTable::Of(PopupId::Language).parked);
    EXPECT_TRUE(RynData::IsSettings) << "the settings panel under it stays open";
    // One click for each of the five calls: opening the settings, opening the language panel, two
    // choices of language and one close. The choice that changed nothing clicks too.
    EXPECT_EQ(Clicks(), 5);
}

}  // namespace
}  // namespace ryn
