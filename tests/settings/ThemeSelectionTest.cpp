// The theme pop-up (when it comes, the touch lock, the choice and the reload at once) and the exit dialog's
// layout and more-games link.
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "settings/ExitDialogColor.h"
#include "settings/SelectTheme.h"
#include "state/GameLinks.h"

namespace ryn {
namespace {

// Drives the theme pop-up from outside: a test stores the world 1 progress, loads Play, advances
// the engine's clock and then reads the pop-up's position, the touch lock and the stored keys. The
// pop-up is added through extras, so each reload builds a fresh one and only the stored key can
// remember that it was shown. The exit dialog tests register a small scene of their own and check
// positions and opened links the same way.
class ThemePopUp : public SettingsFixture {
protected:
    void SetUp() override {
        // The base must run first: it resets the shared state and registers the scenes that read
        // extras.
        SettingsFixture::SetUp();
        extras["Play"] = [](Engine& engine, GameObject& canvas) {
            GameObject& popUp = engine.CreateUIObject("SelectTheme", &canvas);
            Popups::Place(PopupId::SelectTheme, &popUp);
            popUp.AddComponent<SelectTheme>();
            // The board gives touches back as it does after loading a level.
            RynData::TouchEnabled = true;
        };
    }

    // Stores the progress before loading, so the pop-up finds it when it starts. It bypasses Open,
    // so settings and language stay null here.
    void StartPlay(int world1Progress) {
        SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, world1Progress);
        ASSERT_TRUE(h.LoadScene("Play"));
        h.RunFrames(1);
    }
    bool PopUpShown() const { return PositionOf("SelectTheme") == PopupTable::Of(PopupId::SelectTheme).shown; }
    // Refers to the component of the current build; do not keep the reference across a reload.
    SelectTheme& PopUp() const { return *h.Get<SelectTheme>("SelectTheme"); }
};

TEST_F(ThemePopUp, WaitsForTheFirstThreeLevelsOfWorldOne) {
    // 3 is the last value that brings no pop-up; the next test uses 4, the first that does.
    StartPlay(3);
    // Two seconds is well past the one-second delay of the lock, so a lock started by mistake
    // would show.
    h.Advance(2);
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(RynData::TouchEnabled);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(SelectTheme::kShownKey, 0), 0);
}

TEST_F(ThemePopUp, ComesOnceAndLocksTheBoardASecondAfterTheStart) {
    StartPlay(4);
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(SecurePlayerPrefs::GetInt(SelectTheme::kShownKey, 0), 1) << "stored as shown at once";
    // 0.9 and then 0.2 more make 1.1 seconds, so the two checks sit on either side of the
    // one-second mark.
    h.Advance(0.9);
    EXPECT_TRUE(RynData::TouchEnabled);
    h.Advance(0.2);
    EXPECT_FALSE(RynData::TouchEnabled);

    // The extra builder turns touches on again during this load, undoing the first lock; the two
    // seconds that follow show that no second one comes.
    StartPlay(4);  // the player left without choosing
    h.Advance(2);
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(RynData::TouchEnabled);
}

TEST_F(ThemePopUp, AChoiceIsStoredAndRestartsTheLevel) {
    const struct {
        const char* name;
        void (SelectTheme::*choice)();
        THEME before;
        // White is stored as 1 and black as 2; the 0 passed as default when reading therefore
        // means that nothing was stored.
        int stored;
        THEME after;
    } cases[] = {
        {"white to black", &SelectTheme::Black, THEME::WHITE, 2, THEME::BLACK},
        {"black to white", &SelectTheme::White, THEME::BLACK, 1, THEME::WHITE},
        {"the theme already in force", &SelectTheme::White, THEME::WHITE, 1, THEME::WHITE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass left the key at 1, which would keep the pop-up away in this one.
        SecurePlayerPrefs::DeleteKey(SelectTheme::kShownKey);
        RynData::Theme = c.before;
        StartPlay(10);
        // Both baselines are taken after StartPlay, which builds the scene itself. In the first
        // pass the count is 1 here and 2 after the choice.
        const int before = builds["Play"];
        const int clicks = Clicks();
        (PopUp().*c.choice)();
        // The stored and live themes are checked before any frame runs, so the choice must set
        // both within the call; the rebuild comes with the next frame.
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataTheme, 0), c.stored);
        EXPECT_EQ(RynData::Theme, c.after);
        h.RunFrames(1);
        EXPECT_EQ(builds["Play"], before + 1) << "at once, with no wait";
        EXPECT_FALSE(PopUpShown()) << "not offered again after the reload";
        EXPECT_EQ(Clicks() - clicks, 1);
    }
}

class ExitDialogLayout : public SettingsFixture {};

TEST_F(ExitDialogLayout, WithoutAdvertisingTheTitleAndMenusMoveTogether) {
    const struct {
        int ads;
        Vec2 title, menus;
    } cases[] = {
        {1, {5, 400}, {5, -100}},
        {0, ExitDialogColor::kTitleWithoutAd, ExitDialogColor::kMenusWithoutAd},
    };
    h.GetEngine().RegisterScene("Exit", [](Engine& engine) {
        GameObject& dialog = engine.CreateUIObject("ExitDialog", &engine.CreateUIObject("Canvas"));
        GameObject& title = engine.CreateUIObject("ExitTitle", &dialog);
        // The same numbers as the first case's expectation, so that case proves the layout leaves
        // both objects where the scene put them.
        title.GetRectTransform()->anchoredPosition = {5, 400};
        GameObject& menus = engine.CreateUIObject("ExitMenus", &dialog);
        menus.GetRectTransform()->anchoredPosition = {5, -100};
        ExitDialogColor& layout = dialog.AddComponent<ExitDialogColor>();
        // The references are filled in after AddComponent returns, so the layout can read them
        // only later, by the end of the first frame.
        layout.Title = &title;
        layout.Menus = &menus;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ads);
        // Stored before the load because the layout depends on it; each pass rebuilds the dialog,
        // so positions moved in one pass do not leak into the next.
        SecurePlayerPrefs::SetInt(RynData::dataAds, c.ads);
        ASSERT_TRUE(h.LoadScene("Exit"));
        h.RunFrames(1);
        EXPECT_EQ(PositionOf("ExitTitle"), c.title);
        EXPECT_EQ(PositionOf("ExitMenus"), c.menus);
    }
}

TEST_F(ExitDialogLayout, MoreOpensTheDevelopersPageWhenOneIsConfigured) {
    h.GetEngine().RegisterScene(
        "Exit", [](Engine& engine) { engine.CreateUIObject("ExitDialog").AddComponent<ExitDialogColor>(); });
    ASSERT_TRUE(h.LoadScene("Exit"));
    ExitDialogColor& dialog = *h.Get<ExitDialogColor>("ExitDialog");
    dialog.More();
    EXPECT_TRUE(h.Device().openedUrls.empty());
    EXPECT_TRUE(h.Logged("no developer page"));
    // The link is static and would outlive the test, so it is put back right after the call and
    // before the last checks.
    GameLinks::DeveloperPage = "https://store.example/dev?id=maker";
    dialog.More();
    GameLinks::Reset();
    // Comparing the whole list shows that the first call added nothing and the second exactly one
    // entry.
    EXPECT_EQ(h.Device().openedUrls, std::vector<std::string>{"https://store.example/dev?id=maker"});
    EXPECT_EQ(Clicks(), 0);
}

}  // namespace
}  // namespace ryn
