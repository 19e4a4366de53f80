// The daily puzzle in the running game: the day's level made off the main thread and played in the
// play scene with its instruction; a clear recorded in the daily record (coins, streak, no world
// progress) and shown; the calendar's past days played late; leaving the play scene ends the day's play.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "cloud/DailyStore.h"
#include "coins/StarCoins.h"
#include "dailylevel/DailyLevel.h"
#include "engine/Button.h"
#include "state/DailyPlay.h"

namespace ryn::test {
namespace {

class DailySceneTest : public PlayFixture {
protected:
    DailySceneTest() {
        StartedBefore();
        SecurePlayerPrefs::SetInt(RynData::SelectTheme, 1);
    }
    // Today as the game believes it, the daily scene, and frames until the board can be touched.
    void OpenDaily(const char* today) {
        DailyPlay::ForcedToday = daily::ParseDay(today);
        ASSERT_TRUE(Load(SceneNames::Daily));
        ReachPlay();
    }
    void ReachPlay() {
        for (int i = 0; i < 600 && harness_.GetEngine().ActiveSceneName() != SceneNames::Play; ++i)
            harness_.RunFrames(1);
        ASSERT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Play);
        harness_.Advance(kStarted);
    }
    void DrawSolution() {
        const LevelModel& level = MapData::instance->level;
        PressNode(level.SolutionNode(0));
        for (std::size_t i = 1; i < level.Solution.size(); ++i) DragToNode(level.SolutionNode(i));
        Release();
        harness_.Advance(0.3);
    }
    bool Shown(const char* name) const { return harness_.Get<Text>(name)->color.a > 0; }
};

TEST_F(DailySceneTest, TheDaysLevelPlaysWithTheInstructionOfAMechanicNotMetYet) {
    OpenDaily("2027-01-04");  // a Monday: double lines, not met before 1-21
    EXPECT_TRUE(DailyPlay::Active);
    EXPECT_FALSE(DailyPlay::Late);
    EXPECT_EQ(TextOf("Level"), "2027-01-04");
    const daily::DailyLevel made = daily::MakeDailyLevel(*daily::ParseDay("2027-01-04"));
    EXPECT_EQ(MapData::instance->level.numNode, made.model.numNode);
    EXPECT_TRUE(Shown("Instruction2"));
    EXPECT_FALSE(harness_.Logged("could not be loaded"));
}

TEST_F(DailySceneTest, APlayerWhoMetTheMechanicSeesNoInstruction) {
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, 30);
    OpenDaily("2027-01-04");
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(Shown(("Instruction" + std::to_string(i)).c_str())) << i;
}

TEST_F(DailySceneTest, AClearIsRecordedWithItsResultsAndNoWorldProgress) {
    const int coins = StarCoins::Balance();
    RynData::World = 2;
    RynData::Level = 7;
    OpenDaily("2027-01-05");
    PressNode(MapData::instance->level.SolutionNode(0));
    DragToNode(MapData::instance->level.SolutionNode(1));
    Game().Undo();
    Release();
    harness_.Advance(2);
    DrawSolution();
    EXPECT_EQ(TextOf("ClearedLevel"), "Daily puzzle 2027-01-05");
    EXPECT_EQ(TextOf("DailyStreak"), "Streak 1 · best 1");
    EXPECT_EQ(TextOf("StarNote").rfind("Time 0:0", 0), 0u) << TextOf("StarNote");
    EXPECT_NE(TextOf("StarNote").find("undos 1 · no help"), std::string::npos) << TextOf("StarNote");
    EXPECT_EQ(TextOf("ShareDaily").rfind("Daily 2027-01-05 · 0:0", 0), 0u) << TextOf("ShareDaily");
    EXPECT_EQ(StarCoins::Balance(), coins + 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld1, 1), 1);
    EXPECT_EQ(RynData::World * 1000 + RynData::Level, 2007) << "the world's level stays where the player left it";
    const daily::DailyRecord record = DailyStore::Stored();
    const daily::DayResult* result = record.ResultOf(*daily::ParseDay("2027-01-05"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->undos, 1);
    EXPECT_TRUE(result->onTime);

    ASSERT_TRUE(harness_.Tap("Next"));
    harness_.Advance(1);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::DailyCalendar);
    EXPECT_FALSE(DailyPlay::Active) << "any other scene ends the day's play";
}

TEST_F(DailySceneTest, TheCalendarReplaysTheLastThirtyDaysLate) {
    DailyPlay::ForcedToday = daily::ParseDay("2027-01-10");
    ASSERT_TRUE(Load(SceneNames::DailyCalendar));
    harness_.RunFrames(2);
    EXPECT_EQ(TextOf("CalendarMonth"), "January 2027");
    // January 2027 begins on a Friday: the 4th is the eighth cell, the 11th is after today.
    EXPECT_FALSE(harness_.Get<Button>("Day14")->interactable);
    ASSERT_TRUE(harness_.Tap("CalendarEarlier"));
    EXPECT_EQ(TextOf("CalendarMonth"), "December 2026");
    EXPECT_FALSE(harness_.Get<Button>("Day9")->interactable) << "9 December is more than 30 days back";
    ASSERT_TRUE(harness_.Tap("CalendarLater"));
    harness_.Press({540, 900});
    harness_.DragTo({940, 900}, 6);
    harness_.Release();
    EXPECT_EQ(TextOf("CalendarMonth"), "December 2026") << "a swipe to the right shows the month before";
    harness_.Press({940, 900});
    harness_.DragTo({540, 900}, 6);
    harness_.Release();
    EXPECT_EQ(TextOf("CalendarMonth"), "January 2027");
    ASSERT_TRUE(harness_.Tap("Day7"));
    harness_.Advance(1);
    ReachPlay();
    EXPECT_TRUE(DailyPlay::Late);
    EXPECT_EQ(TextOf("Level"), "2027-01-04");
    const int coins = StarCoins::Balance();
    DrawSolution();
    EXPECT_EQ(TextOf("DailyStreak"), "A past day: no streak, no coin");
    EXPECT_EQ(StarCoins::Balance(), coins);
}

// Help is kept per board: a hint bought on one day's board is not shown on the next day's, and help
// held for a world's level stays.
TEST_F(DailySceneTest, HelpBoughtForOneDaysBoardStaysWithThatDay) {
    OpenDaily("2027-01-04");
    const int monday = DailyPlay::CurrentLevelCode();
    EXPECT_LT(monday, 1000) << "no world's level has a code below 1000";
    SecurePlayerPrefs::SetInt(RynData::dataHintLevel, monday);
    SecurePlayerPrefs::SetInt(RynData::dataSolutionLevel, 2015);
    DailyPlay::Begin(*daily::ParseDay("2027-01-04"), false, DailyPlay::LevelText, std::nullopt);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataHintLevel, 0), monday) << "the same day keeps its hint";
    DailyPlay::Begin(*daily::ParseDay("2027-01-05"), false, DailyPlay::LevelText, std::nullopt);
    EXPECT_NE(DailyPlay::CurrentLevelCode(), monday);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataHintLevel, 0), 0);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataSolutionLevel, 0), 2015);
}

}  // namespace
}  // namespace ryn::test
