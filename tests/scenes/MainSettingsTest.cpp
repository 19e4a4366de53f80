// The settings panel on the main menu: opened from its button, the theme toggle recolours the whole
// menu at once without leaving it, and the back key closes the language panel, then the settings.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "scenes/PlayTheme.h"
#include "scenes/SceneFrame.h"
#include "scenes/SettingsPanel.h"
#include "settings/ThemeColors.h"

namespace ryn::test {
namespace {

class MainSettings : public MenuFixture {
protected:
    MainSettings() {
        RunStartupSteps();
        StartedBefore();
    }
    void LoadMain(int theme) {
        SecurePlayerPrefs::SetInt(RynData::dataTheme, theme);
        RynData::Theme = theme == 1 ? THEME::WHITE : THEME::BLACK;
        ASSERT_TRUE(harness_.LoadScene(SceneNames::Main));
        harness_.RunFrames(1);
    }
    Color ColourOf(const char* object) {
        if (const Image* image = harness_.Get<Image>(object)) return image->color;
        return harness_.Get<Text>(object)->color;
    }
};

TEST_F(MainSettings, TheThemeToggleRecoloursTheWholeMenuAtOnce) {
    for (const auto& [from, to] : {std::pair{1, THEME::BLACK}, std::pair{2, THEME::WHITE}}) {
        SCOPED_TRACE(from);
        LoadMain(from);
        ASSERT_TRUE(harness_.Tap("SettingsButton"));
        ASSERT_TRUE(RynData::IsSettings);
        const ObjectRef menu = harness_.Find(SceneFrame::kCanvasName);
        ASSERT_TRUE(harness_.Tap("ThemeToggle"));
        const PlayTheme& theme = PlayTheme::For(to);
        const bool black = to == THEME::BLACK;
        EXPECT_EQ(harness_.GetEngine().GetCamera().backgroundColor, black ? ThemeColors::Black : ThemeColors::White);
        EXPECT_EQ(ColourOf("Title"), black ? ThemeColors::White : ThemeColors::Black);
        EXPECT_EQ(ColourOf("SettingsMenuCard"), black ? ThemeColors::LightGrey : ThemeColors::White);
        EXPECT_EQ(ColourOf("LanguageMenuCard"), black ? ThemeColors::LightGrey : ThemeColors::White);
        EXPECT_EQ(ColourOf("ExitDialogCard"), black ? ThemeColors::LightGrey : ThemeColors::White);
        EXPECT_EQ(ColourOf("Zel"), theme.buttonFill);
        EXPECT_EQ(ColourOf("ZelLabel"), theme.buttonGlyph);
        EXPECT_EQ(ColourOf("RankingCaption"), theme.caption);
        EXPECT_EQ(ColourOf("SettingsButtonGlyph"), theme.buttonGlyph);
        EXPECT_EQ(ColourOf("Caption"), theme.caption);
        harness_.Advance(1.5);
        EXPECT_TRUE(menu) << "the menu stays: nothing reloads";
        EXPECT_TRUE(RynData::IsSettings);
    }
}

TEST_F(MainSettings, TheBackKeyClosesTheLanguagePanelThenTheSettings) {
    LoadMain(1);
    ASSERT_TRUE(harness_.Tap("SettingsButton"));
    ASSERT_TRUE(harness_.Tap("OpenLanguage"));
    ASSERT_TRUE(RynData::IsLanguage && RynData::IsSettings);
    harness_.Advance(0.6);
    harness_.PressBack();
    EXPECT_FALSE(RynData::IsLanguage);
    EXPECT_TRUE(RynData::IsSettings);
    harness_.Advance(0.6);  // past the back key's half-second guard
    harness_.PressBack();
    EXPECT_FALSE(RynData::IsSettings);
    EXPECT_NE(harness_.Find(SettingsPanel::kSettingsName)->GetRectTransform()->anchoredPosition,
              PopupTable::Of(PopupId::Settings).shown);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Main);
}

}  // namespace
}  // namespace ryn::test
