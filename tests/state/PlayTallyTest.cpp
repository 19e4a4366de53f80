// The play tally: counting, the merge of two devices (nothing lost, nothing doubled, in any order)
// and reading a damaged tally.
#include "state/PlayTally.h"

#include <gtest/gtest.h>

#include <string>

namespace ryn {
namespace {

// Builds a tally the way a device would, one use at a time, for tests that merge tallies and read
// them back from text. Uses are counted per device name and levels are kept as a set per world,
// which is what lets a merge be repeated or reversed without changing the result. Merge changes
// only its target, so the tests work on copies. FromText sets its second argument to the number of
// entries it had to skip, and returns nothing when the text as a whole is unusable.
PlayTally Device(const char* name, int hints, int solutions, std::initializer_list<std::pair<int, int>> levels) {
    PlayTally tally;
    for (int i = 0; i < hints; ++i) tally.CountHint(name);
    for (int i = 0; i < solutions; ++i) tally.CountSolution(name);
    for (const auto& [world, level] : levels) tally.AddUnaidedClear(world, level);
    return tally;
}

TEST(PlayTallyTest, TwoDevicesMergeToTheSumOfTheirUsesAndTheUnionOfTheirLevels) {
    const PlayTally a = Device("a", 3, 1, {{1, 1}, {1, 2}, {2, 7}});
    PlayTally b = Device("b", 2, 0, {{1, 2}, {1, 3}, {6, 100}});
    PlayTally ab = a;
    ab.Merge(b);
    PlayTally ba = b;
    ba.Merge(a);
    EXPECT_EQ(ab, ba);
    // 3 hints from a and 2 from b. In world 1, levels {1, 2} and {1, 3} unite to three, as level 2
    // is counted once.
    EXPECT_EQ(ab.Hints(), 5);
    EXPECT_EQ(ab.Solutions(), 1);
    EXPECT_EQ(ab.UnaidedCleared(1), 3);
    EXPECT_EQ(ab.UnaidedCleared(2), 1);
    EXPECT_EQ(ab.UnaidedCleared(6), 1);

    PlayTally again = ab;
    again.Merge(a);
    again.Merge(ab);
    EXPECT_EQ(again, ab) << "merging what is already in does not count it twice";

    // b now holds a's 3 hints and its own 2, then counts a third. Merging back must give 3 + 3 =
    // 6; adding the totals would give 5 + 6 = 11.
    b.Merge(ab);
    b.CountHint("b");  // b goes on counting after the sync
    ab.Merge(b);
    EXPECT_EQ(ab.Hints(), 6) << "a device's later count replaces its earlier one";
}

TEST(PlayTallyTest, PastTheDeviceBoundTheMergeStillGivesOneAnswer) {
    PlayTally a;
    PlayTally b;
    // 400 different names with one hint each, so after the merge the hint total equals the number
    // of devices kept.
    for (int d = 0; d < 200; ++d) {
        a.CountHint("a" + std::to_string(d));
        b.CountHint("b" + std::to_string(d));
    }
    PlayTally ab = a;
    ab.Merge(b);
    PlayTally ba = b;
    ba.Merge(a);
    // Some devices must be dropped, so which ones stay has to follow from the data and not from
    // the order of merging.
    EXPECT_EQ(ab, ba);
    EXPECT_EQ(ab.Hints(), static_cast<std::int64_t>(PlayTally::kMaxDevices));
    PlayTally again = ab;
    // This offers the dropped devices again, and they must not push out any that were kept.
    again.Merge(b);
    EXPECT_EQ(again, ab);
}

TEST(PlayTallyTest, LevelsOutsideTheWorldsAreNotCounted) {
    PlayTally tally;
    // Worlds 0 and 7 and levels 0 and 1000 are refused; level 5 is added twice and counts once.
    for (const auto& [world, level] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 1000}, {1, 5}, {1, 5}}) {
        tally.AddUnaidedClear(world, level);
    }
    EXPECT_EQ(tally.UnaidedCleared(1), 1);
    EXPECT_EQ(tally.UnaidedCleared(0), 0);
    EXPECT_EQ(tally.UnaidedCleared(7), 0);
}

TEST(PlayTallyTest, ReadsBackWhatItWrote) {
    const PlayTally tally = Device("phone-1", 4, 2, {{3, 9}, {5, 1}});
    // Starts at a wrong number to show that FromText sets the count and does not add to it.
    std::size_t skipped = 9;
    EXPECT_EQ(PlayTally::FromText(tally.ToText(), skipped), tally);
    EXPECT_EQ(skipped, 0u);
}

TEST(PlayTallyTest, ADamagedTallyKeepsWhatCanBeReadAndCountsTheRest) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t skipped;
        std::int64_t hints;
        int world1;
    };
    // A bad entry costs only itself. Of the six levels out of range or mistyped, five are skipped
    // and level 2 stays. A world that is unknown or holds no list counts as one skip. A count
    // above the limit is lowered to it and not counted as skipped.
    const Case cases[] = {
        {"a good tally", R"({"unaided":{"1":[1,2]},"hints":{"a":2}})", 0, 2, 2},
        {"no members", R"({})", 0, 0, 0},
        {"a world that is not one", R"({"unaided":{"7":[1],"x":[1],"1":[4]}})", 2, 0, 1},
        {"levels out of range", R"({"unaided":{"1":[0,1000,-3,2,"5",99999999999]}})", 5, 0, 1},
        {"levels not a list", R"({"unaided":{"1":3}})", 1, 0, 0},
        {"bad counts", R"({"hints":{"a":-1,"b":"3","":4,"c":2}})", 3, 2, 0},
        {"a count beyond the most", R"({"hints":{"a":99999999999999}})", 0, PlayTally::kMaxCount, 0},
        {"members not objects", R"({"unaided":[],"hints":3,"solutions":null})", 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t skipped = 0;
        const std::optional<PlayTally> tally = PlayTally::FromText(c.text, skipped);
        // The tally is dereferenced below, so the test has to stop here if there is none.
        ASSERT_TRUE(tally.has_value());
        EXPECT_EQ(skipped, c.skipped);
        EXPECT_EQ(tally->Hints(), c.hints);
        EXPECT_EQ(tally->UnaidedCleared(1), c.world1);
    }
    std::size_t skipped = 0;
    // Text that is not JSON, or whose top level is not an object, gives no tally at all, unlike an
    // object with damaged members.
    for (const char* text : {"{not json", "[1,2]", "3", ""}) EXPECT_FALSE(PlayTally::FromText(text, skipped)) << text;
}

}  // namespace
}  // namespace ryn
