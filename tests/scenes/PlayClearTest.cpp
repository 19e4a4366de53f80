// Playing a level to its clear: the results panel, the advanced level, the screenshot, the world
// progress recorded on "SetStar", and the Next button.
#include <filesystem>

#include "PlayFixture.h"
#include "engine/RectTransform.h"
#include "state/TallyStore.h"

namespace ryn::test {
namespace {

class PlayClearTest : public PlayFixture {
protected:
    // Both files are needed because the Next button opens 1-2 after 1-1 is cleared.
    void SetUp() override {
        CopyLevel(1, 1);
        CopyLevel(1, 2);
    }

    // Drags through the level's own solution in one stroke.
    void DrawSolution() {
        // The path is read from the loaded map, so Play() must have run first. Node 0 of the
        // solution takes the press and the others are dragged to in order, with no lift before the
        // last.
        const LevelModel& level = MapData::instance->level;
        PressNode(level.SolutionNode(0));
        for (std::size_t i = 1; i < level.Solution.size(); ++i) DragToNode(level.SolutionNode(i));
        Release();
    }

    Vec2 PanelPosition() const { return harness_.Find("ClearMenu")->GetRectTransform()->anchoredPosition; }
};

TEST_F(PlayClearTest, DrawingTheSolutionClearsAndHandsOverToTheResults) {
    Play(1, 1);
    EXPECT_EQ(TextOf("Level"), "1-1");
    // Taken before the stroke, to show below that the clear alone does not yet move the panel.
    const Vec2 parked = PanelPosition();
    DrawSolution();

    EXPECT_EQ(Stroke().m_ididNumEdge, 4);
    EXPECT_FALSE(RynData::TouchEnabled);
    EXPECT_EQ(RynData::Level, 2) << "the level advances before the results panel runs";
    EXPECT_EQ(PanelPosition(), parked);
    EXPECT_TRUE(std::filesystem::exists(harness_.DataFolder() / "varnok_ryn.png"));

    harness_.Advance(0.3);
    EXPECT_EQ(PanelPosition(), (Vec2{0, -50}));
    // RynData::Level is already 2 here, so the label cannot simply be read from it.
    EXPECT_EQ(TextOf("ClearedLevel"), "1-1") << "SetStar names the cleared level";
    // Progress names the next level to play: clearing level 1 stores 2, which the default of 1
    // cannot imitate.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data51", 1), 2) << "SetStar records the world progress";

    ASSERT_TRUE(harness_.Tap("Next"));
    harness_.RunFrames(2);
    harness_.Advance(kStarted);
    EXPECT_EQ(TextOf("Level"), "1-2");
    // Checks the map itself, since the label could change without the new level being loaded.
    EXPECT_EQ(MapData::instance->level.numNode, 2);
    EXPECT_TRUE(RynData::TouchEnabled);
}

TEST_F(PlayClearTest, ReplayingAClearedLevelKeepsTheProgress) {
    BindStore();
    // Clearing 1-1 on its own would record 2, so a stored 5 shows that progress is never lowered.
    SecurePlayerPrefs::SetInt("data51", 5);
    Play(1, 1);
    DrawSolution();
    harness_.Advance(0.3);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data51", 1), 5);
}

TEST_F(PlayClearTest, OnlyAClearWithoutAHintOrTheSolutionCountsAsUnaided) {
    struct Case {
        const char* name;
        std::string_view heldKey;  // the help held for the level, none when empty
        int unaided;
    };
    const Case cases[] = {
        {"no help", "", 1},
        {"a hint held for the level", RynData::dataHintLevel, 0},
        {"the solution held for the level", RynData::dataSolutionLevel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BindStore();
        // Each pass counts from an empty tally; the 1 earned without help would otherwise carry
        // into the cases that expect 0.
        SecurePlayerPrefs::DeleteKey(RynData::dataPlayTally);
        if (!c.heldKey.empty()) SecurePlayerPrefs::SetInt(c.heldKey, 1001);
        Play(1, 1);
        DrawSolution();
        harness_.Advance(0.3);
        EXPECT_EQ(TallyStore::Stored().UnaidedCleared(1), c.unaided);
    }
}

TEST_F(PlayClearTest, ARefusedLevelFileShowsItsMessageAndTheButtonsStillWork) {
    WriteLevel(1, 3, "<level><solution>0 </solution><graph>2 1 BLUE 300 900</graph></level>");
    RynData::Level = 3;
    // Loaded directly because Play() asserts that no load failure was logged.
    ASSERT_TRUE(harness_.LoadScene("Play"));
    harness_.Advance(kStarted);
    ASSERT_NE(harness_.Find("LoadFailed"), nullptr);
    EXPECT_EQ(TextOf("LoadFailed"), "This level could not be loaded");
    EXPECT_TRUE(harness_.Tap("ResetButton"));
    EXPECT_TRUE(harness_.Tap("UndoButton"));
    // With no level on the board a touch must leave no live segment behind.
    harness_.Tap(Vec2{540, 900});
    EXPECT_EQ(Segments(), 0u);
}

}  // namespace
}  // namespace ryn::test
