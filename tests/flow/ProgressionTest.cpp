// The progression rules: which worlds are open, what a clear records, where Next leads, level pages
// and their colours.
#include "flow/Progression.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "state/RynData.h"

namespace ryn::Progression {
namespace {

// Checks the progression rules by passing in world progress or a case row and comparing what comes
// back. Progress is the next level to play, so 1 means nothing cleared and 141 means 140 levels
// cleared; Fresh gives that starting value to all six worlds. OnClear and OnNext are driven by
// tables whose rows become separately named tests. In both, advancedLevel is the level after the
// one just cleared.
WorldProgress Fresh() { return {1, 1, 1, 1, 1, 1}; }

TEST(UnlockRule, AWorldOpensOnceFiftyLevelsOfThePreviousOneAreCleared) {
    WorldProgress p = Fresh();
    EXPECT_TRUE(IsWorldOpen(1, p));
    for (int w = 2; w <= 6; ++w) EXPECT_FALSE(IsWorldOpen(w, p)) << "world " << w;
    p[0] = 50;
    EXPECT_FALSE(IsWorldOpen(2, p)) << "49 levels cleared";
    p[0] = 51;
    EXPECT_TRUE(IsWorldOpen(2, p)) << "50 levels cleared";
    EXPECT_FALSE(IsWorldOpen(3, p)) << "only the next world opens";
    // Worlds 2 to 4 still stand at 1 here, so a world's opening depends on its direct predecessor
    // alone and not on the whole chain before it.
    p[4] = 51;
    EXPECT_TRUE(IsWorldOpen(6, p));
    // There are six worlds, so 7 must answer false whatever the progress holds.
    EXPECT_FALSE(IsWorldOpen(7, p));
}

TEST(ContinueRule, LeadsToTheFirstUnclearedLevelOfTheLastWorldOrTheNextOneWithLevelsLeft) {
    const int w1 = RynData::LevelCountOfWorld(1), w2 = RynData::LevelCountOfWorld(2);
    WorldProgress done{};
    // One past the level count marks a complete world, for example 141 for 140 levels.
    for (int w = 1; w <= 6; ++w) done[static_cast<std::size_t>(w - 1)] = RynData::LevelCountOfWorld(w) + 1;
    WorldProgress allButThree = done;
    // World 3 is now the only one with levels left, so a search starting at world 6 has to wrap
    // round and pass worlds 1 and 2.
    allButThree[2] = 7;
    const struct {
        const char* name;
        int lastWorld;
        WorldProgress progress;
        // No value means there is no usable last world. Level 0 stands for the world's level list
        // instead of a level. A last world that is still locked falls back to an open one: with
        // world 1 at 20, world 3 leads to level 20 of world 1.
        std::optional<ContinuePoint> expected;
    } cases[] = {
        {"nothing played yet", 0, Fresh(), std::nullopt},
        {"a world the game has not", 7, Fresh(), std::nullopt},
        {"a fresh world 1", 1, Fresh(), ContinuePoint{1, 1}},
        {"midway through world 2", 2, {61, 15, 1, 1, 1, 1}, ContinuePoint{2, 15}},
        {"world 1 done, world 2 open", 1, {w1 + 1, 4, 1, 1, 1, 1}, ContinuePoint{2, 4}},
        {"world 2 done, world 3 open", 2, {w1 + 1, w2 + 1, 1, 1, 1, 1}, ContinuePoint{3, 1}},
        {"world 6 done: round to the first with levels left", 6, allButThree, ContinuePoint{3, 7}},
        {"a locked last world (damaged store)", 3, {20, 1, 1, 1, 1, 1}, ContinuePoint{1, 20}},
        {"a damaged progress of 0", 1, {0, 1, 1, 1, 1, 1}, ContinuePoint{1, 1}},
        {"everything cleared: the last world's list", 4, done, ContinuePoint{4, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(ContinueFrom(c.lastWorld, c.progress), c.expected) << c.name;
}

TEST(UnlockRule, ScoreCountsClearedLevelsOfEveryWorld) {
    EXPECT_EQ(SolvedLevels(Fresh()), 0);
    // World 1 gives 140 and world 2 gives 1; the four worlds at 1 add nothing.
    EXPECT_EQ(SolvedLevels({141, 2, 1, 1, 1, 1}), 141);
}

TEST(UnlockRule, ScoreOfTheLargestProgressValuesDoesNotWrap) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Each world counts its progress minus 1, which gives the - 6. The sum needs 64 bits, and
    // kMost is widened before the multiplication because the product would overflow an int.
    EXPECT_EQ(SolvedLevels({kMost, kMost, kMost, kMost, kMost, kMost}), 6 * std::int64_t{kMost} - 6);
}

// The inputs come first, then the expected outcome. getCoin counts new clears towards a coin, and
// starStep is its value before this clear, or -1 for a replay.
struct ClearCase {
    const char* name;
    int world, advancedLevel, storedProgress, getCoin;
    bool newClear, unlock;
    int starStep, getCoinAfter;
    bool coin;
    std::optional<int> achievement;
};

class SetStarTable : public ::testing::TestWithParam<ClearCase> {};

TEST_P(SetStarTable, RecordsTheClear) {
    const ClearCase& c = GetParam();
    const ClearOutcome out = OnClear(c.world, c.advancedLevel, c.storedProgress, c.getCoin);
    EXPECT_EQ(out.newClear, c.newClear);
    // The rows give no expected progress for a replay, so it is compared only when the clear is
    // new.
    if (c.newClear) {
        EXPECT_EQ(out.progress, c.advancedLevel);
    }
    EXPECT_EQ(out.unlockWorld, c.unlock);
    EXPECT_EQ(out.starStep, c.starStep);
    EXPECT_EQ(out.getCoinAfter, c.getCoinAfter);
    EXPECT_EQ(out.coinAwarded, c.coin);
    EXPECT_EQ(out.achievementWorld, c.achievement);
}

// A clear is new only when advancedLevel exceeds the stored progress, so 10 against 10 is a
// replay. With the counter at 4 the clear takes step 4, pays the coin and resets the counter to 0;
// a stored 9 ends the same way. The achievement comes at exactly 101, and 102 gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetStarTable,
    ::testing::Values(ClearCase{"FirstClear", 1, 2, 1, 0, true, false, 0, 1, false, std::nullopt},
                      ClearCase{"FifthClear", 1, 6, 5, 4, true, false, 4, 0, true, std::nullopt},
                      ClearCase{"Replay", 1, 4, 10, 2, false, false, -1, 2, false, std::nullopt},
                      ClearCase{"ReplayOfTheLastCleared", 1, 10, 10, 2, false, false, -1, 2, false, std::nullopt},
                      ClearCase{"Level50OfWorld2Unlocks", 2, 51, 50, 1, true, true, 1, 2, false, std::nullopt},
                      ClearCase{"Level50OfWorld6DoesNot", 6, 51, 50, 1, true, false, 1, 2, false, std::nullopt},
                      ClearCase{"Level100ReportsTheAchievement", 3, 101, 100, 0, true, false, 0, 1, false, 3},
                      ClearCase{"Level101DoesNot", 3, 102, 101, 0, true, false, 0, 1, false, std::nullopt},
                      ClearCase{"DamagedCounterStillPays", 1, 2, 1, 9, true, false, 4, 0, true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows use designated initializers, so an omitted field keeps NextInput's default. The rows
// expecting an interstitial rely on adsOn being true by default, and NoneLoaded relies on
// interstitialLoaded being false.
struct NextCase {
    const char* name;
    NextInput in;
    bool playNext, interstitial;
    std::optional<int> storeWorld;
};

class NextTable : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextTable, LeadsOn) {
    const NextCase& c = GetParam();
    const NextStep step = OnNext(c.in);
    EXPECT_EQ(step.playNext, c.playNext);
    EXPECT_EQ(step.showInterstitial, c.interstitial);
    EXPECT_EQ(step.storeCurrentWorld, c.storeWorld);
}

// The interstitial rows move advancedLevel and world1Progress together across the boundary: 5
// shows none and 6 shows one. World 1 ends at level 140 and world 6 at 100, so 141 and 101 have no
// next level to play. Only the first of these stores a new current world, and not when world 6 is
// already stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextTable,
    ::testing::Values(
        NextCase{"NextLevel",
                 {.world = 1, .advancedLevel = 2, .world1Progress = 2, .interstitialLoaded = true},
                 true,
                 false,
                 std::nullopt},
        NextCase{"InterstitialFromProgress6",
                 {.world = 1, .advancedLevel = 6, .world1Progress = 6, .interstitialLoaded = true},
                 true,
                 true,
                 std::nullopt},
        NextCase{"NoInterstitialAtProgress5",
                 {.world = 1, .advancedLevel = 5, .world1Progress = 5, .interstitialLoaded = true},
                 true,
                 false,
                 std::nullopt},
        NextCase{"InterstitialInEveryWorld",
                 {.world = 3, .advancedLevel = 7, .currentWorld = 3, .world1Progress = 60, .interstitialLoaded = true},
                 true,
                 true,
                 std::nullopt},
        NextCase{"NoInterstitialWithAdsOff",
                 {.world = 1, .advancedLevel = 9, .adsOn = false, .world1Progress = 9, .interstitialLoaded = true},
                 true,
                 false,
                 std::nullopt},
        NextCase{"NoneLoaded", {.world = 1, .advancedLevel = 9, .world1Progress = 9}, true, false, std::nullopt},
        NextCase{"UnlockGoesToTheWorlds",
                 {.world = 2, .advancedLevel = 51, .currentWorld = 2, .unlockWorld = true, .world1Progress = 141},
                 false,
                 false,
                 std::nullopt},
        NextCase{"UnlockFromWorld6PlaysOn",
                 {.world = 6, .advancedLevel = 51, .currentWorld = 6, .unlockWorld = true, .world1Progress = 141},
                 true,
                 false,
                 std::nullopt},
        NextCase{"LastLevelMovesTheCurrentWorld",
                 {.world = 1, .advancedLevel = 141, .world1Progress = 141},
                 false,
                 false,
                 2},
        NextCase{"LastLevelWithCurrentWorld6",
                 {.world = 1, .advancedLevel = 141, .currentWorld = 6},
                 false,
                 false,
                 std::nullopt},
        NextCase{
            "LastLevelOfWorld6", {.world = 6, .advancedLevel = 101, .currentWorld = 6}, false, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is clamped between 1 and the world's own level count, so the same +1 stops at 140 in
// world 1 and at 100 in world 4.
TEST(LevelStepping, KeepsToTheWorldsLevels) {
    EXPECT_EQ(SteppedLevel(1, 1, -1), 1);
    EXPECT_EQ(SteppedLevel(1, 5, -1), 4);
    EXPECT_EQ(SteppedLevel(1, 140, +1), 140);
    EXPECT_EQ(SteppedLevel(4, 100, +1), 100);
    EXPECT_EQ(SteppedLevel(4, 99, +1), 100);
}

// Pages hold 20 levels and count from 0, so level 41 is on page (41 - 1) / 20 = 2. Level 141 gives
// 7, one past the last index of the 7 pages, which is why the caller has to clamp.
TEST(LevelPages, OpenOnThePageOfTheNextLevel) {
    EXPECT_EQ(PageOfLevel(1), 0);
    EXPECT_EQ(PageOfLevel(20), 0);
    EXPECT_EQ(PageOfLevel(41), 2);
    EXPECT_EQ(PageOfLevel(141), 7) << "a complete world; the screen clamps to its last page";
    EXPECT_EQ(PageCount(140), 7);
    EXPECT_EQ(PageCount(100), 5);
}

// Channels move by 3 a level in stretches of 51 levels. Level 140 is 38 levels past 102, where
// blue begins to rise, so blue is 100 + 3 * 38 = 214. From 154 red climbs while green falls, and
// by 254 blue is falling.
TEST(HueRamp, RunsFromRedOrangeThroughYellowAndGreen) {
    EXPECT_EQ(HueRamp(1), Color::FromBytes(255, 103, 100));
    EXPECT_EQ(HueRamp(51), Color::FromBytes(255, 253, 100));
    EXPECT_EQ(HueRamp(52), Color::FromBytes(252, 255, 100));
    EXPECT_EQ(HueRamp(140), Color::FromBytes(100, 255, 214));
    EXPECT_EQ(HueRamp(153), Color::FromBytes(100, 255, 253));
    EXPECT_EQ(HueRamp(154), Color::FromBytes(103, 252, 255));
    EXPECT_EQ(HueRamp(254), Color::FromBytes(255, 100, 105));
}

}  // namespace
}  // namespace ryn::Progression
