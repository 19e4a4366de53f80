// The settings, language and theme pop-ups as the play scene builds them: hidden with their
// backdrops until opened, the toggles through their pills, the theme and colour-blind reloads through
// the fade, and the theme pop-up offered once after the first three levels of world 1.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "scenes/SceneFrame.h"
#include "scenes/SettingsPanel.h"
#include "scenes/ThemePopUp.h"
#include "settings/LanguageController.h"
#include "settings/SettingsController.h"
#include "state/PopupTable.h"
#include "state/ThemePalette.h"

namespace ryn::test {
namespace {

// Each test stores its preferences, starts level 1-1 through StartLevel, then either taps objects
// by name or calls the SettingsController, and reads the result from the scene, the RynData flags
// and the stored preferences. Anything the scene reads while it is built has to be stored before
// StartLevel runs.
class PlaySettings : public PlayFixture {
protected:
    // world1Progress is stored before Play so that the starting scene finds it. It decides whether
    // the theme pop-up is offered: with 4 it comes, with 3 it does not, and the default of 1 keeps
    // it out of tests about other panels.
    void StartLevel(int world1Progress = 1) {
        CopyLevel(1, 1);
        StartedBefore();
        SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, world1Progress);
        Play(1, 1);
    }
    SettingsController& Settings() { return *harness_.GetEngine().FindObjectOfType<SettingsController>(); }
    // A closed panel is parked at another position, not deactivated, so it can still be found by
    // name and its anchored position tells whether it is open. The comparison is exact: a panel
    // still on its way to the shown position counts as not shown.
    bool Shown(const char* panel, PopupId id) {
        return harness_.Find(panel)->GetRectTransform()->anchoredPosition == PopupTable::Of(id).shown;
    }
    // Found among the panel's children: an inactive object is not found by name.
    bool BackdropShown(const std::string& panel) {
        for (const GameObject* child : harness_.Find(panel)->Children()) {
            if (child->Name() == panel + "Backdrop") return child->ActiveSelf();
        }
        // The false below would satisfy a test that expects the backdrop to be off, so a missing
        // or renamed backdrop has to be reported as a failure here.
        ADD_FAILURE() << panel << " has no backdrop";
        return false;
    }
    std::string Label(const char* object) { return harness_.Get<Text>(object)->GetText(); }
};

TEST_F(PlaySettings, PanelsWaitParkedWithTheirBackdropsOff) {
    StartLevel();
    for (const auto& [name, id] : {std::pair{SettingsPanel::kSettingsName, PopupId::Settings},
                                   std::pair{SettingsPanel::kLanguageName, PopupId::Language},
                                   std::pair{ThemePopUp::kName, PopupId::SelectTheme}}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Shown(name, id));
        EXPECT_FALSE(BackdropShown(name)) << "a parked panel's backdrop must not dim the board";
    }
    Settings().Settings();
    harness_.RunFrames(1);
    EXPECT_TRUE(Shown(SettingsPanel::kSettingsName, PopupId::Settings));
    EXPECT_TRUE(BackdropShown(SettingsPanel::kSettingsName));
    // Opening one panel must light its own backdrop and leave the others off; two at once would
    // dim the board twice.
    EXPECT_FALSE(BackdropShown(SettingsPanel::kLanguageName));
}

TEST_F(PlaySettings, OnTheBlackThemeEveryCardIsTheLightCard) {
    StartedBefore();
    // The theme is stored before the level starts, since the cards get their colours as the scene
    // is built. The assertion on RynData::Theme then makes sure the start took it over, so the
    // colours are not compared under the wrong theme.
    SecurePlayerPrefs::SetInt(RynData::dataTheme, 2);
    StartLevel();
    ASSERT_EQ(RynData::Theme, THEME::BLACK);
    for (const char* card : {"SettingsMenuCard", "LanguageMenuCard", "SelectThemeMenuCard"}) {
        EXPECT_EQ(harness_.Get<Image>(card)->color, ThemePalette::For(THEME::BLACK).lightCard) << card;
    }
}

// Auto reset is switched on first so that its label has a state to keep: the language change must
// turn "On" into "켜짐", not fall back to the word for off. The language panel opens over the
// settings, so it is closed first, and both flags must end up cleared.
TEST_F(PlaySettings, PillsToggleAndTheLanguageButtonsSwitchEveryText) {
    StartLevel();
    Settings().Settings();
    harness_.RunFrames(1);
    ASSERT_TRUE(harness_.Tap("AutoResetToggle"));
    EXPECT_EQ(Label("AutoResetToggleLabel"), "On");
    EXPECT_TRUE(RynData::isAutoReset);
    ASSERT_TRUE(harness_.Tap("OpenLanguage"));
    EXPECT_TRUE(Shown(SettingsPanel::kLanguageName, PopupId::Language));
    ASSERT_TRUE(harness_.Tap("Language_ko"));
    EXPECT_EQ(Label("AutoResetToggleLabel"), "켜짐");
    EXPECT_EQ(Label("ResetButtonCaption"), "다시") << "texts outside the panel follow too";
    EXPECT_EQ(Label("LanguageMenuTitle"), "언어");
    const LanguageController& languages = *harness_.GetEngine().FindObjectOfType<LanguageController>();
    EXPECT_EQ(harness_.Get<Image>("Language_ko")->color, languages.currentColor) << "the current language stands out";
    EXPECT_EQ(harness_.Get<Image>("Language_en")->color, languages.otherColor);
    ASSERT_TRUE(harness_.Tap("CloseLanguage"));
    ASSERT_TRUE(harness_.Tap("CloseSettings"));
    EXPECT_FALSE(RynData::IsSettings);
    EXPECT_FALSE(RynData::IsLanguage);
}

TEST_F(PlaySettings, ThemeToggleReloadsTheLevelThroughTheFadeInTheNewColours) {
    StartLevel();
    const Color before = harness_.GetEngine().GetCamera().backgroundColor;
    ASSERT_TRUE(harness_.Tap("PauseButton"));
    ASSERT_TRUE(harness_.Tap("PauseSettings"));
    EXPECT_TRUE(RynData::IsPaused && RynData::IsSettings) << "settings open over the pause pop-up";
    ASSERT_TRUE(harness_.Tap("ThemeToggle"));
    EXPECT_EQ(RynData::Theme, THEME::BLACK);
    // An ObjectRef turns false once its object is destroyed, so holding the old canvas shows when
    // the scene is really torn down. Finding it by name again would not do, as the rebuilt scene
    // has a canvas of the same name.
    const ObjectRef oldCanvas = harness_.Find(SceneFrame::kCanvasName);
    harness_.Advance(0.45);
    EXPECT_TRUE(oldCanvas) << "nothing before half a second";
    // 0.45 s and 0.5 s make 0.95 s, past the 0.5 s wait and the 0.2 s fade, which end at 0.7 s.
    // The first check falls 0.05 s before the wait is over.
    harness_.Advance(0.5);  // the wait, then the 0.2 s fade
    EXPECT_FALSE(oldCanvas);
    EXPECT_NE(harness_.GetEngine().GetCamera().backgroundColor, before);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Play);
    EXPECT_FALSE(RynData::IsPaused || RynData::IsSettings) << "the restarted level has its pop-ups closed";
}

TEST_F(PlaySettings, ColourBlindModeRestartsTheLevel) {
    StartLevel();
    Settings().Settings();
    harness_.RunFrames(1);
    ASSERT_TRUE(harness_.Tap("ColorBlindToggle"));
    EXPECT_TRUE(RynData::isColorBlind);
    // The default of 0 differs from the expected 1, so a toggle that changed the flag without
    // storing it fails here.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataColorBlindMode, 0), 1);
    const ObjectRef oldNode = harness_.Find("1");
    harness_.Advance(0.5 + 0.2 + kStarted);  // the wait, the fade and the new start
    // The new board has a node of the same name. Finding it first shows that the board was built
    // again, so the dead reference below means replaced and not merely removed.
    ASSERT_NE(harness_.Find("1"), nullptr);
    EXPECT_FALSE(oldNode) << "the board is drawn again, green nodes in their colour-blind colour";
    EXPECT_TRUE(RynData::isColorBlind);
}

// A progress of 4 is the lowest value tried here that brings the pop-up. Until a theme is chosen
// the board takes no touches; the choice stores 2 for black, closes the pop-up and unlocks the
// board.
TEST_F(PlaySettings, TheThemePopUpComesOnceAfterTheThirdLevelAndAChoiceReloads) {
    StartLevel(4);
    EXPECT_TRUE(Shown(ThemePopUp::kName, PopupId::SelectTheme));
    EXPECT_TRUE(BackdropShown(ThemePopUp::kName));
    EXPECT_FALSE(RynData::TouchEnabled) << "the board stays locked until a choice";
    ASSERT_TRUE(harness_.Tap("ChooseBlack"));
    harness_.Advance(kStarted);
    EXPECT_EQ(RynData::Theme, THEME::BLACK);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataTheme, 0), 2);
    EXPECT_FALSE(Shown(ThemePopUp::kName, PopupId::SelectTheme));
    EXPECT_TRUE(RynData::TouchEnabled);
}

// The restart for the new colours has no wait and no loading steps: the next frame shows the board,
// and a stroke begun at once is taken.
TEST_F(PlaySettings, AThemeChosenInThePopUpShowsTheBoardOnTheNextFrameAndKeepsTheStroke) {
    StartLevel(4);
    ASSERT_TRUE(harness_.Tap("ChooseBlack"));
    // A single frame has to be enough. Advancing by kStarted here would hide a wait or a loading
    // step in the restart.
    harness_.RunFrames(1);
    EXPECT_EQ(harness_.GetEngine().GetCamera().backgroundColor, ThemePalette::For(THEME::BLACK).background);
    ASSERT_NE(MapData::instance, nullptr);
    ASSERT_NE(MapData::instance->NodeObject(0), nullptr) << "the board is drawn";
    EXPECT_TRUE(RynData::TouchEnabled);
    PressNode(0);
    DragToNode(1);
    Release();
    // The stroke was drawn before the usual start time had passed. Letting that time run out now
    // shows that no late step of the start clears the stroke or brings the pop-up back.
    harness_.Advance(kStarted);
    EXPECT_EQ(Stroke().m_vsolve, (std::vector<std::int32_t>{0, 1})) << "the stroke survives the start";
    EXPECT_FALSE(Shown(ThemePopUp::kName, PopupId::SelectTheme));
}

// The other side of the limit: 3 gives no pop-up where 4 does, and the board must not be left
// locked for a pop-up that never came.
TEST_F(PlaySettings, WithoutTheThirdLevelThereIsNoThemePopUp) {
    StartLevel(3);
    EXPECT_FALSE(Shown(ThemePopUp::kName, PopupId::SelectTheme));
    EXPECT_TRUE(RynData::TouchEnabled);
}

}  // namespace
}  // namespace ryn::test
