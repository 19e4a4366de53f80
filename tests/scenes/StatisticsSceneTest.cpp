// The statistics page through its real builder: every figure read from what the store keeps, the
// tally's figures never above what the progress says, and an unreadable tally shown as nothing
// counted yet rather than a failed page.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "daily/DailyRecord.h"
#include "engine/Text.h"
#include "state/DailyPlay.h"
#include "state/PlayTally.h"
#include "state/SceneNames.h"
#include "state/TallyStore.h"

namespace ryn::test {
namespace {

using ::testing::IsSupersetOf;

// Fills the store with progress, a tally and daily clears, loads the statistics scene and reads
// its rows back as flat strings. Today is forced to a fixed date before the scene is built,
// because the streak figures depend on it, and is reset when the fixture ends. Rows are found by
// numbered object names, so the checks see what the page shows and not the stored values behind
// it.
class StatisticsSceneTest : public SceneFixture {
protected:
    StatisticsSceneTest() {
        StartedBefore();
        DailyPlay::ForcedToday = daily::ParseDay("2027-03-10");
    }
    ~StatisticsSceneTest() override { DailyPlay::Reset(); }

    // A missing object gives an empty string, so a row without a middle text reads as
    // "label||value".
    std::string TextOf(const std::string& name) {
        const GameObject* object = harness_.Find(name);
        return object ? object->GetComponent<Text>()->GetText() : "";
    }
    // Each row as "label|middle|value".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Stops at the first number with no object, so rows must be numbered from 0 without a gap.
        for (int i = 0; harness_.Find("StatsRow" + std::to_string(i)); ++i) {
            const std::string name = "StatsRow" + std::to_string(i);
            rows.push_back(TextOf(name) + "|" + TextOf(name + "Middle") + "|" + TextOf(name + "Value"));
        }
        return rows;
    }
};

TEST_F(StatisticsSceneTest, ShowsTheStoredFigures) {
    // The stored number is one above the count of cleared levels: 13 shows as 12 / 140, and the
    // block levels' 6 as 5 / 20.
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, 13);
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld2, 3);
    SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, 6);
    SecurePlayerPrefs::SetString(RynData::PlayedTime, "7530000");  // 2 h 5 min 30 s
    PlayTally tally;
    // Five unaided clears against two cleared levels: the page must show 2, not 5.
    for (int level = 1; level <= 5; ++level) tally.AddUnaidedClear(2, level);  // more than world 2's progress
    tally.AddUnaidedClear(1, 4);
    tally.CountHint("phone");
    // Counted under a second name, so the expected 2 is the sum over both.
    tally.CountHint("tablet");
    tally.CountSolution("phone");
    TallyStore::Store(tally);
    daily::DailyRecord record;
    // The 8th and 9th make a streak of two that still counts on the 10th, though that day has no
    // clear yet. The times are not in order of speed, so the page has to sort them: 61 s, 95 s,
    // 300 s.
    for (const auto& [day, seconds] : {std::pair{"2027-03-08", 95}, {"2027-03-09", 61}, {"2027-03-01", 300}})
        record.AddClear(*daily::ParseDay(day), {seconds, 0, false, true});
    SecurePlayerPrefs::SetString(RynData::dataDailyRecord, record.ToText());

    ASSERT_TRUE(Load(SceneNames::Statistics));
    harness_.RunFrames(2);
    // Checks that these rows are present, whatever their order and whatever other rows the page
    // has. World 6 has nothing stored and must read 0, not one below.
    EXPECT_THAT(Rows(),
                IsSupersetOf({"World 1|12 / 140|1", "World 2|2 / 120|2", "World 6|0 / 100|0", "Block levels||5 / 20",
                              "Play time||2 h 5 min", "Hints used *||2", "Solutions used *||1",
                              "Current streak (days)||2", "Best streak (days)||2", "Fastest 1: 2027-03-09||1:01",
                              "Fastest 2: 2027-03-08||1:35", "Fastest 3: 2027-03-01||5:00"}));
    EXPECT_FALSE(TextOf("StatsNote").empty());
    EXPECT_EQ(BackKeyObjects(), 1);
}

TEST_F(StatisticsSceneTest, AnUnreadableTallyShowsNothingCountedYet) {
    SecurePlayerPrefs::SetString(RynData::dataPlayTally, "{not json");
    ASSERT_TRUE(Load(SceneNames::Statistics));
    harness_.RunFrames(2);
    EXPECT_THAT(Rows(), IsSupersetOf({"World 1|0 / 140|0", "Hints used *||0", "No daily puzzle solved yet||"}));
    // The broken text must still be in the store word for word after the page has been shown.
    EXPECT_EQ(SecurePlayerPrefs::GetString(RynData::dataPlayTally, ""), "{not json")
        << "reading alone sets nothing aside";
}

}  // namespace
}  // namespace ryn::test
