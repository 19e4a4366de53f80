// The settings panel on the main menu: opened from its button, the theme toggle recolours the whole
// menu at once without leaving it, and the back key closes the language panel, then the settings.
#include <gtest/gtest.h>

#include <vector>

#include "MenuFixture.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "scenes/SettingsPanel.h"
#include "state/ThemePalette.h"

namespace ryn::test {
namespace {

// Opens the main menu in a given theme, works the settings through taps and the back key, and
// compares colours, flags and panel places. The flags in RynData tell which panels are open, and
// the tests check them together with the objects on screen. Start-up runs once in the constructor,
// so the theme is chosen afterwards, in LoadMain.
class MainSettings : public MenuFixture {
protected:
    MainSettings() {
        RunStartupSteps();
        StartedBefore();
    }
    void LoadMain(int theme) {
        SecurePlayerPrefs::SetInt(RynData::dataTheme, theme);
        // The start-up steps ran before this preference was stored, so the shared copy is set by
        // hand to agree with it.
        RynData::Theme = theme == 1 ? THEME::WHITE : THEME::BLACK;
        ASSERT_TRUE(harness_.LoadScene(SceneNames::Main));
        harness_.RunFrames(1);
    }
    Color ColourOf(const char* object) {
        // An image wins over a text on the same object. An object with neither would give a null
        // pointer on the next line.
        if (const Image* image = harness_.Get<Image>(object)) return image->color;
        return harness_.Get<Text>(object)->color;
    }
};

// A flip in place must leave the menu as a fresh build in the new theme draws it: the painter and
// the builders read the same roles, and the camera is the painter's and the frame's alone.
TEST_F(MainSettings, TheThemeToggleRecoloursTheWholeMenuAtOnceAsAFreshBuildWould) {
    const char* themed[] = {"Title",
                            "Caption",
                            "Play",
                            "Zel",
                            "ZelLabel",
                            "RankingCaption",
                            "SettingsButtonGlyph",
                            "SettingsMenuCard",
                            "LanguageMenuCard",
                            "ExitDialogCard",
                            "LoadingCard",
                            "LoadingText"};
    for (const auto& [from, to] : {std::pair{1, THEME::BLACK}, std::pair{2, THEME::WHITE}}) {
        SCOPED_TRACE(from);
        LoadMain(from);
        ASSERT_TRUE(harness_.Tap("SettingsButton"));
        ASSERT_TRUE(RynData::IsSettings);
        const ObjectRef menu = harness_.Find(SceneFrame::kCanvasName);
        ASSERT_TRUE(harness_.Tap("ThemeToggle"));
        const ThemePalette& theme = ThemePalette::For(to);
        const Color camera = harness_.GetEngine().GetCamera().backgroundColor;
        EXPECT_EQ(camera, theme.plainBackground);
        EXPECT_EQ(ColourOf("Title"), theme.plainText);
        EXPECT_EQ(ColourOf("ExitDialogCard"), theme.lightCard);
        EXPECT_EQ(ColourOf("Zel"), theme.buttonFill);
        EXPECT_EQ(ColourOf("RankingCaption"), theme.caption);
        std::vector<Color> flipped;
        for (const char* object : themed) flipped.push_back(ColourOf(object));
        harness_.Advance(1.5);
        EXPECT_TRUE(menu) << "the menu stays: nothing reloads";
        EXPECT_TRUE(RynData::IsSettings);

        LoadMain(to == THEME::BLACK ? 2 : 1);
        EXPECT_EQ(harness_.GetEngine().GetCamera().backgroundColor, camera);
        for (std::size_t i = 0; i < flipped.size(); ++i) EXPECT_EQ(ColourOf(themed[i]), flipped[i]) << themed[i];
    }
}

TEST_F(MainSettings, TheBackKeyClosesTheLanguagePanelThenTheSettings) {
    LoadMain(1);
    ASSERT_TRUE(harness_.Tap("SettingsButton"));
    ASSERT_TRUE(harness_.Tap("OpenLanguage"));
    // The language panel opens on top of the settings and does not replace them, which is why two
    // presses are needed.
    ASSERT_TRUE(RynData::IsLanguage && RynData::IsSettings);
    harness_.Advance(0.6);
    harness_.PressBack();
    EXPECT_FALSE(RynData::IsLanguage);
    EXPECT_TRUE(RynData::IsSettings);
    harness_.Advance(0.6);  // past the back key's half-second guard
    harness_.PressBack();
    EXPECT_FALSE(RynData::IsSettings);
    // The flag alone would not show that the panel moved. It only has to have left its open
    // position, so the check does not depend on where a slide has got to.
    EXPECT_NE(harness_.Find(SettingsPanel::kSettingsName)->GetRectTransform()->anchoredPosition,
              PopupTable::Of(PopupId::Settings).shown);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Main);
}

}  // namespace
}  // namespace ryn::test
