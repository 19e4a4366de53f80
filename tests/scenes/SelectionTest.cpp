// The world and level selection through their real scenes: counts, marks and locks by the unlock
// rule, the unlock animation, new levels, repaired progress, level pages with their locks, "?" and
// colours, page dots that show in both themes, and the way from the worlds to a level.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "flow/Progression.h"
#include "flow/SelectWorldController.h"
#include "scenes/SelectLayout.h"
#include "state/SceneNames.h"
#include "state/ThemePalette.h"
#include "support/Contrast.h"

namespace ryn {
namespace {

// Pages lie one page width apart and the row moves left to show later ones: page index i is in
// view at x = -i * kPage, so world 3 is at -2 * kPage.
constexpr float kPage = SelectLayout::kPageSize.x;

// The tests store progress first and then open the scene, because the pages are filled from the
// stored values when the scene loads. Changing a value later takes another Open to show.
class SelectionTest : public test::SceneFixture {
protected:
    // The start-up steps run here, before the values are stored, so the Load that follows does not
    // run them again over the test's progress. Each pair is a world and its next level; worlds not
    // named keep what they had.
    void SetProgress(std::initializer_list<std::pair<int, int>> worlds) {
        RunStartupSteps();
        StartedBefore();
        for (const auto& [world, progress] : worlds)
            SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(world), progress);
    }
    void Open(const char* scene) {
        ASSERT_TRUE(Load(scene));
        harness_.RunFrames(2);
    }
    // World pages are named by their number, and so are the level buttons. This is therefore only
    // right in the world selection: in the level selection "2" is level 2.
    GameObject& Page(int world) const { return *harness_.Find(std::to_string(world)); }
    // Texts are picked by their order in the page, hidden ones included: 0 is the cleared count, 1
    // the complete mark, 2 the new-levels mark, 5 and 6 the lock's name and count. Adding or
    // moving a text in the page shifts these numbers.
    std::string PageText(int world, std::size_t i) const {
        return Page(world).GetComponentsInChildren<Text>(true)[i]->GetText();
    }
    bool PageTextShown(int world, std::size_t i) const {
        return Page(world).GetComponentsInChildren<Text>(true)[i]->GetGameObject().ActiveInHierarchy();
    }
    // The lock is the third image of a page, so this depends on the order of the images in the
    // same way.
    bool Locked(int world) const {
        return Page(world).GetComponentsInChildren<Image>(true)[2]->GetGameObject().ActiveInHierarchy();
    }
    float RowX(const char* row) const { return harness_.Find(row)->GetRectTransform()->anchoredPosition.x; }
    std::string Scene() { return harness_.GetEngine().ActiveSceneName(); }
};

// With nothing stored, each world's progress reads as 1 and its page shows one less, 0 cleared.
TEST_F(SelectionTest, FreshProgressOpensOnlyWorldOne) {
    SetProgress({});
    Open(SceneNames::SelectWorld);
    EXPECT_EQ(PageText(1, 0), "0 / 140");
    EXPECT_EQ(PageText(2, 0), "0 / 120");
    EXPECT_EQ(PageText(6, 0), "0 / 100");
    EXPECT_FALSE(Locked(1));
    for (int w = 2; w <= 6; ++w) EXPECT_TRUE(Locked(w)) << "world " << w;
    EXPECT_FALSE(PageTextShown(1, 1)) << "not complete";
    EXPECT_FALSE(PageTextShown(1, 2)) << "no new levels";
    EXPECT_EQ(RowX("Worlds"), 0);
}

TEST_F(SelectionTest, WorldTwoOpensAtFiftyClearedLevelsOfWorldOne) {
    // Progress 50 is 49 cleared levels, one short of opening world 2. World 3 likewise counts
    // world 2's 30 as 29.
    SetProgress({{1, 50}, {2, 30}});
    Open(SceneNames::SelectWorld);
    EXPECT_TRUE(Locked(2));
    EXPECT_EQ(PageText(2, 5), "World 2") << "the lock names its world";
    EXPECT_EQ(PageText(2, 6), "49 / 50") << "and counts the way there";
    EXPECT_EQ(PageText(3, 6), "29 / 50") << "world 3 counts the clears of world 2";
    // Taken before the tap, so an equal count afterwards shows that the locked page played
    // nothing.
    const auto sounds = harness_.Audio().shots.size();
    harness_.GetEngine().FindObjectOfType<SelectWorldController>()->SelectWorld(Page(2));
    harness_.Advance(0.5);
    EXPECT_EQ(Scene(), SceneNames::SelectWorld) << "a locked world does nothing";
    EXPECT_EQ(harness_.Audio().shots.size(), sounds) << "not even a sound";

    // Progress 51 is 50 cleared levels, which opens world 2. World 3 stays locked, as world 2 is
    // still at 29.
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(1), 51);
    Open(SceneNames::SelectWorld);
    EXPECT_FALSE(Locked(2));
    EXPECT_TRUE(Locked(3));
    harness_.GetEngine().FindObjectOfType<SelectWorldController>()->SelectWorld(Page(2));
    harness_.Advance(0.5);
    EXPECT_EQ(Scene(), SceneNames::SelectLevel);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataCurrentWorld, 1), 2);
    EXPECT_EQ(RynData::World, 2);
}

TEST_F(SelectionTest, TheUnlockAnimationShowsTheNewWorldThenScrollsBack) {
    SetProgress({{1, 141}, {2, 51}});
    SecurePlayerPrefs::SetInt(RynData::dataCurrentWorld, 2);
    // Raised here as the results panel raises it after level 50. The current world stays 2, and
    // the selection opens one page further, on the world about to be unlocked.
    RynData::UnlockWorld = true;
    Open(SceneNames::SelectWorld);
    EXPECT_EQ(RowX("Worlds"), -2 * kPage) << "opens on world 3";
    EXPECT_TRUE(Locked(3));
    EXPECT_FALSE(harness_.Get<ScrollRect>("WorldsView")->horizontal);
    harness_.GetEngine().FindObjectOfType<SelectWorldController>()->SelectWorld(Page(2));
    harness_.Advance(0.5);
    EXPECT_EQ(Scene(), SceneNames::SelectWorld) << "taps wait for the animation";

    // With the 0.5 s above this is 2.55 s into the animation: the lock is gone but the flag is
    // still up, since the scroll back has yet to finish. The next 1.05 s complete it and give
    // dragging back.
    harness_.Advance(2.05);
    const Image* lock = Page(3).GetComponentsInChildren<Image>(true)[2];
    EXPECT_NEAR(lock->color.a, 0, 1e-3) << "the lock has faded";
    EXPECT_TRUE(RynData::UnlockWorld);
    harness_.Advance(1.05);
    EXPECT_NEAR(RowX("Worlds"), -kPage, 0.5f) << "back on world 2";
    EXPECT_FALSE(RynData::UnlockWorld);
    EXPECT_TRUE(harness_.Get<ScrollRect>("WorldsView")->horizontal);
}

TEST_F(SelectionTest, NewLevelsShowOnceAndOpenTheirWorldAndBrokenProgressIsMended) {
    SetProgress({{3, 0}, {4, -5}});
    // A stored count of 130 against the 140 levels there are now marks world 1 as having new ones.
    // That takes precedence over the current world 2 when the opening page is chosen.
    SecurePlayerPrefs::SetInt(RynData::dataNumLevelWorld(1), 130);
    SecurePlayerPrefs::SetInt(RynData::dataCurrentWorld, 2);
    Open(SceneNames::SelectWorld);
    EXPECT_TRUE(PageTextShown(1, 2));
    EXPECT_EQ(RowX("Worlds"), 0) << "opens on the world with new levels";
    // The visit stores the new count, which is why the second Open finds no difference and goes to
    // the current world. Progress of 0 and -5 is raised to 1, the lowest valid value.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumLevelWorld(1), 0), 140);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld(3), 0), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld(4), 0), 1);
    EXPECT_EQ(PageText(3, 0), "0 / 120");

    Open(SceneNames::SelectWorld);
    EXPECT_FALSE(PageTextShown(1, 2)) << "only on the first visit";
    EXPECT_EQ(RowX("Worlds"), -kPage) << "back to the current world";
}

TEST_F(SelectionTest, LevelPagesLockShadeAndMarkByProgress) {
    struct Case {
        int progress;
        int page;
    };
    // A page holds 20 levels, so the opening page is (progress - 1) / 20: level 1 is on page 0 and
    // level 41 on page 2. Progress 141 has no button of its own and opens the last page, 6.
    for (const Case c : {Case{1, 0}, Case{41, 2}, Case{141, 6}}) {
        SetProgress({{1, c.progress}});
        Open(SceneNames::SelectLevel);
        EXPECT_NEAR(RowX("Levels"), -kPage * static_cast<float>(c.page), 0.5f) << "progress " << c.progress;
        // The ends of the world and the levels around progress 41, where 40 is cleared, 41 is next
        // and 42 is locked. At progress 141 no level is next, so none shows "?" and none is white.
        for (const int n : {1, 40, 41, 42, 140}) {
            const Button* button = harness_.Get<Button>(std::to_string(n));
            ASSERT_NE(button, nullptr) << n;
            EXPECT_EQ(button->interactable, n <= c.progress) << "level " << n << " at progress " << c.progress;
            const auto texts = button->GetGameObject().GetComponentsInChildren<Text>(true);
            EXPECT_EQ(texts[0]->GetText(), std::to_string(n));
            EXPECT_EQ(texts[1]->GetText(), n == c.progress ? "?" : n < c.progress ? "\u2713" : "") << n;
            EXPECT_EQ(button->GetGameObject().FindChild("Lock")->ActiveSelf(), n > c.progress) << n;
            const Color shade = button->GetGameObject().FindChild("Shade")->GetComponent<Image>()->color;
            EXPECT_EQ(shade == Colors::White, n == c.progress) << "only the next level is a white card, " << n;
        }
    }
    EXPECT_EQ(harness_.Find("Heading")->GetComponent<Text>()->GetText(), "World 1");
    const auto faceOf = [this](int n) { return harness_.Get<Image>(std::to_string(n))->color; };
    EXPECT_EQ(faceOf(1), Color::FromBytes(255, 103, 100));
    EXPECT_EQ(faceOf(140), Color::FromBytes(100, 255, 214));
}

// World 2 at progress 2 means that level 1 is cleared and level 2 comes next, so level 3 must
// still refuse a tap.
TEST_F(SelectionTest, APlainStartAfterClearing2_1LeadsThroughTheSelectionToLevel2_2) {
    SetProgress({{1, 51}, {2, 2}});
    SecurePlayerPrefs::SetInt(RynData::dataCurrentWorld, 2);
    Open(SceneNames::Main);
    ASSERT_TRUE(harness_.Tap("Play"));
    harness_.Advance(0.5);
    ASSERT_EQ(Scene(), SceneNames::SelectWorld);
    harness_.RunFrames(1);
    EXPECT_EQ(RowX("Worlds"), -kPage) << "opens on world 2";
    // The same name is tapped twice: here it is the page of world 2, and after the scene change it
    // is the button of level 2.
    ASSERT_TRUE(harness_.Tap("2"));
    harness_.Advance(0.5);
    ASSERT_EQ(Scene(), SceneNames::SelectLevel);
    EXPECT_EQ(harness_.Find("Heading")->GetComponent<Text>()->GetText(), "World 2");
    EXPECT_FALSE(harness_.Get<Button>("3")->interactable);
    ASSERT_TRUE(harness_.Tap("2"));
    harness_.Advance(0.5);
    EXPECT_EQ(Scene(), SceneNames::Play);
    EXPECT_EQ(RynData::World, 2);
    EXPECT_EQ(RynData::Level, 2);
}

// Three drags part the two ways of turning a page. The first turns it by distance, the second by
// speed over a short way, and the third has neither and falls back to page index 2.
TEST_F(SelectionTest, AReleasedDragSnapsToTheNearestPageAndAFlickTurnsOne) {
    SetProgress({});
    Open(SceneNames::SelectWorld);
    harness_.Press(Vec2{800, 900});
    harness_.DragTo(Vec2{200, 900}, 30);  // slowly, more than half a page
    harness_.Release();
    harness_.Advance(0.5);
    EXPECT_NEAR(RowX("Worlds"), -kPage, 0.5f);

    harness_.Press(Vec2{600, 900});
    harness_.DragTo(Vec2{400, 900}, 2);  // a quick flick of less than half a page
    harness_.Release();
    harness_.Advance(0.5);
    EXPECT_NEAR(RowX("Worlds"), -2 * kPage, 0.5f);

    harness_.Press(Vec2{540, 900});
    harness_.DragTo(Vec2{500, 900}, 30);
    harness_.Release();
    harness_.Advance(0.5);
    EXPECT_NEAR(RowX("Worlds"), -2 * kPage, 0.5f) << "a small slow drag stays on the page";
}

// A window wider than one page must not show the neighbours as if they were part of this page.
TEST_F(SelectionTest, NeighbourPagesStayFadedOutUntilADragBringsOneOver) {
    SetProgress({{1, 51}});
    Open(SceneNames::SelectWorld);
    // Reads the group afresh on each call, so the same lambda serves before and during the drag.
    const auto alpha = [this](int world) { return Page(world).GetComponent<CanvasGroup>()->alpha; };
    EXPECT_EQ(alpha(1), 1);
    EXPECT_EQ(alpha(2), 0);
    EXPECT_FALSE(Page(2).GetComponent<CanvasGroup>()->blocksRaycasts) << "a faded page is not tapped";
    harness_.Press(Vec2{800, 900});
    harness_.DragTo(Vec2{350, 900}, 20);  // over 40 % of a page, finger still down
    harness_.RunFrames(1);
    // Checked before the release, so the neighbour has to appear while the finger moves and not
    // only once the page has snapped. World 3 is still more than a page away and stays hidden.
    EXPECT_GT(alpha(2), 0.5f);
    EXPECT_EQ(alpha(1), 1);
    EXPECT_EQ(alpha(3), 0);
    harness_.Release();
}

TEST_F(SelectionTest, EveryPageDotShowsOnTheBackgroundAndTheCurrentOneStandsOut) {
    for (const THEME theme : {THEME::WHITE, THEME::BLACK}) {
        SCOPED_TRACE(theme == THEME::WHITE ? "white" : "black");
        // The theme is set both in the store and in RynData. The start-up steps run only in the
        // first pass, so in the second nothing but this assignment would change the running theme.
        SecurePlayerPrefs::SetInt(RynData::dataTheme, theme == THEME::WHITE ? 1 : 2);
        RynData::Theme = theme;
        SetProgress({});
        for (const char* scene : {SceneNames::SelectWorld, SceneNames::SelectLevel}) {
            Open(scene);
            const Color background = ThemePalette::For(theme).background;
            // Without progress both selections open on their first page, which makes dot 0 the
            // current one and dot 1 one of the others.
            const Color current = harness_.Get<Image>("PageDot0")->color;
            const Color other = harness_.Get<Image>("PageDot1")->color;
            EXPECT_GE(Contrast(other, background), 3.0) << scene << ": a dot a player can see";
            EXPECT_NE(current, other) << scene;
        }
    }
}

TEST_F(SelectionTest, TheBackKeyWalksBackToTheMainMenu) {
    SetProgress({});
    Open(SceneNames::SelectLevel);
    // Lets the scene settle before the key is pressed; each press is then followed by enough time
    // for the fade and the load.
    harness_.Advance(1);
    harness_.PressBack();
    harness_.Advance(0.5);
    EXPECT_EQ(Scene(), SceneNames::SelectWorld);
    EXPECT_EQ(BackKeyObjects(), 1);
    harness_.Advance(0.5);
    harness_.PressBack();
    harness_.Advance(0.5);
    // Where no main menu is registered, the back key has nowhere to go and the world selection
    // stays.
    EXPECT_EQ(Scene(), harness_.GetEngine().HasScene(SceneNames::Main) ? SceneNames::Main : SceneNames::SelectWorld);
}

}  // namespace
}  // namespace ryn
