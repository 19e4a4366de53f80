// The mechanics schedule: nothing before its first level, simple first showings, reminders, recurrence.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "levelgen/ScheduleCheck.h"

namespace ryn::levelgen {
namespace {

// Tests the schedule rules on hand-built level summaries, so no level has to be generated. With
// fills in one mechanic's count and a node total whose default of 5 stays within the 6-node limit
// for a first showing; a test that needs a mixed level sets further counts afterwards. Single
// levels go through CheckLevelSchedule, while CheckRecurrence and CheckPractice judge a map of
// levels keyed by id. These checks report failures as text, and the tests match only a part of it.
LevelSummary With(Mechanic m, int count, int nodes = 5) {
    LevelSummary s;
    s.counts[Index(m)] = count;
    s.numNode = nodes;
    return s;
}

TEST(ScheduleCheckTest, JudgesEachLevelAgainstTheSchedule) {
    struct Case {
        LevelId id;
        LevelSummary level;
        std::string broken;  // part of the reason, empty when the level keeps the schedule
    };
    // The strict limits belong to the first level alone: 1-21 must hold exactly one double line on
    // at most 6 nodes, yet 1-22 passes with three on 9 nodes. The last row shows that 1-1 has the
    // node limit too, even with no special mechanic on it.
    const std::vector<Case> cases{
        {{1, 20}, With(Mechanic::Double, 1), "before its first level 1-21"},
        {{1, 21}, With(Mechanic::Double, 1), ""},
        {{1, 21}, With(Mechanic::Double, 2), "does not hold exactly one"},
        {{1, 21}, With(Mechanic::Double, 1, 7), "more than 6 nodes"},
        {{1, 22}, With(Mechanic::Double, 3, 9), ""},
        {{1, 140}, With(Mechanic::WarpPair, 1), "before its first level 2-1"},
        {{3, 120}, With(Mechanic::Magenta, 1), "before its first level 4-1"},
        {{6, 1}, With(Mechanic::WarpMaker, 1), ""},
        {{2, 4}, With(Mechanic::Double, 1, 8), "should show the orange line again"},
        {{2, 4}, With(Mechanic::Orange, 2, 8), ""},
        {{3, 1}, With(Mechanic::Orange, 1, 8), "should show the green arrow again"},
        {{1, 1}, With(Mechanic::Double, 0, 7), "first level has more than 6 nodes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id.world) + "-" + std::to_string(c.id.level));
        const std::optional<std::string> reason = CheckLevelSchedule(c.id, c.level);
        if (c.broken.empty()) {
            EXPECT_FALSE(reason.has_value()) << *reason;
        } else {
            // Stops the test here when no reason came back, because the next line dereferences it.
            ASSERT_TRUE(reason.has_value());
            EXPECT_NE(reason->find(c.broken), std::string::npos) << *reason;
        }
    }
}

TEST(ScheduleCheckTest, AMechanicMustKeepComingBackInEveryLaterWorld) {
    std::map<LevelId, LevelSummary> levels;
    for (int level = 1; level <= 100; ++level) {
        LevelSummary s;
        for (Mechanic m : kAllMechanics) s.counts[Index(m)] = 1;
        // World 6: the purple line only in its first 19 levels.
        s.counts[Index(Mechanic::Purple)] = level <= 19 ? 1 : 0;
        levels[{6, level}] = s;
    }
    // Every other mechanic is in all 100 levels, so the purple line must be the single failure.
    const std::vector<std::string> failures = CheckRecurrence(levels);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("world 6: the purple line comes back in only 19 of 100"), std::string::npos);

    // One more level lifts the purple line from 19 to 20 of 100 and the failure goes away, which
    // pins the limit between the two.
    levels[{6, 20}].counts[Index(Mechanic::Purple)] = 1;
    EXPECT_TRUE(CheckRecurrence(levels).empty());
}

TEST(ScheduleCheckTest, AMechanicIsPractisedAloneBeforeItIsMixed) {
    struct Case {
        std::string name;
        std::vector<LevelSummary> after;  // levels 1-42 onwards
        std::string broken;
    };
    LevelSummary mixed = With(Mechanic::OneWay, 1, 9);
    mixed.counts[Index(Mechanic::Double)] = 2;
    const LevelSummary alone = With(Mechanic::OneWay, 1, 7);
    const LevelSummary big = With(Mechanic::OneWay, 1, 12);
    const LevelSummary without = With(Mechanic::Double, 2, 9);
    // The levels start at 1-42, so in the third case the mix at index 2 is 1-44 with only two
    // practice levels before it. In the last case the 12-node board at 1-43 adds nothing, leaving
    // two before the mix at 1-45.
    const std::vector<Case> cases{
        {"three small levels alone first", {alone, alone, alone, mixed}, ""},
        {"others between them", {alone, without, alone, without, alone, mixed}, ""},
        {"mixed after two", {alone, alone, mixed, alone}, "1-44 mixes the one-way line with others after only 2"},
        {"a big board does not count", {alone, big, alone, mixed}, "1-45 mixes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<LevelId, LevelSummary> levels;
        // The first showing itself is not counted as practice: three levels alone are still needed
        // after it.
        levels[{1, 41}] = With(Mechanic::OneWay, 1, 5);
        for (std::size_t i = 0; i < c.after.size(); ++i) levels[{1, 42 + static_cast<int>(i)}] = c.after[i];
        // Starts true when no complaint is expected; the loop then fails on any one-way complaint
        // it meets.
        bool found = c.broken.empty();
        for (const std::string& f : CheckPractice(levels)) {
            // Double lines also appear here without their own first levels in the map, so only
            // complaints about the one-way line are judged.
            if (f.find("one-way") == std::string::npos) continue;
            EXPECT_FALSE(c.broken.empty()) << f;
            found = found || f.find(c.broken) != std::string::npos;
        }
        EXPECT_TRUE(found);
    }
}

TEST(ScheduleCheckTest, PracticeLevelsFollowEachFirstShowingPastAReminder) {
    EXPECT_EQ(PracticeAt({1, 22})->mechanic, Mechanic::Double);
    EXPECT_EQ(PracticeAt({1, 24})->mechanic, Mechanic::Double);
    EXPECT_EQ(PracticeAt({1, 25}), nullptr);
    EXPECT_EQ(PracticeAt({2, 4}), nullptr);  // the orange reminder
    // The third practice level after 2-1 would fall on 2-4, but the reminder takes that place and
    // pushes it to 2-5. Mixing is allowed from the level after that.
    EXPECT_EQ(PracticeAt({2, 5})->mechanic, Mechanic::WarpPair);
    EXPECT_FALSE(IsMixable(Mechanic::WarpPair, {2, 5}));
    EXPECT_TRUE(IsMixable(Mechanic::WarpPair, {2, 6}));
}

}  // namespace
}  // namespace ryn::levelgen
