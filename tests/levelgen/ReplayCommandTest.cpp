// The replay command: its JSON keys and value shapes, and what each kind of step does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "TestLevel.h"
#include "levelgen/ReplayCommand.h"

namespace ryn::levelgen {
namespace {

using test::TestLevel;

nlohmann::json Replay(const LevelModel& level, const std::vector<std::string>& steps) {
    const ReplayOutput out = ReplaySteps(level, steps);
    // ASSERT cannot be used here, since it returns without a value and this helper returns JSON.
    EXPECT_TRUE(out.ok) << out.error;
    return nlohmann::json::parse(out.json);
}

LevelModel Triangle() { return TestLevel(3).Plain(0, 1).Plain(1, 2).Plain(2, 0).EdgeCount(3).Read(); }

// Node 0 makes warps; 1 leads to it; 2-3 can only be reached through a made warp.
LevelModel WarpMakerLevel() {
    // The edge count covers the two plain lines only; a made warp adds nothing to it.
    return TestLevel(4).Type(0, NODE_TYPE::SILVER).Plain(0, 1).Plain(2, 3).EdgeCount(2).Read();
}

TEST(ReplayCommandTest, ReportsExactlyTheRuleStateKeysInOrder) {
    // The ordered type is needed to check key order, since plain nlohmann::json sorts its keys by
    // name.
    const nlohmann::ordered_json out = nlohmann::ordered_json::parse(ReplaySteps(Triangle(), {"0", "1"}).json);
    std::vector<std::string> keys;
    for (const auto& item : out.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"live", "m_icurrent", "m_ididNumEdge", "m_ididNumSolve", "m_bmakewarp",
                                              "m_ididNumWarpmade", "warpmakerdest", "purple0undonum", "m_vsolve",
                                              "types", "cleared"}));
    // Crossing 0-1 clears that line in both directions, while the lines to node 2 stay live.
    EXPECT_EQ(out["live"], nlohmann::ordered_json::parse("[[0,0,1],[0,0,1],[1,1,0]]"));
    EXPECT_EQ(out["types"], nlohmann::ordered_json::parse(R"(["BLUE","BLUE","BLUE"])"));
    EXPECT_TRUE(out["m_bmakewarp"].is_boolean());
    EXPECT_TRUE(out["cleared"].is_boolean());
}

TEST(ReplayCommandTest, StepsStartStepUndoAndReset) {
    struct Case {
        std::vector<std::string> steps;
        std::vector<int> stroke;
        int current;
        int counted;
        bool cleared;
    };
    const std::vector<Case> cases{
        {{"0", "1"}, {0, 1}, 1, 1, false},
        {{"0", "1", "2", "0", "1"}, {0, 1, 2, 0}, 0, 3, true},  // steps after the clear are ignored
        {{"0", "1", "2", "u"}, {0, 1}, 1, 1, false},
        {{"0", "1", "u"}, {}, -1, 0, false},            // undoing the first step resets
        {{"0", "1", "2", "r", "2"}, {2}, 2, 0, false},  // after a reset a node starts anew
        {{"0", "0"}, {0}, 0, 0, false},                 // a refused step changes nothing
        {{"7", "0"}, {0}, 0, 0, false},                 // no node 7: no stroke starts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.steps));
        const nlohmann::json out = Replay(Triangle(), c.steps);
        EXPECT_EQ(out["m_vsolve"].get<std::vector<int>>(), c.stroke);
        EXPECT_EQ(out["m_icurrent"], c.current);
        EXPECT_EQ(out["m_ididNumEdge"], c.counted);
        EXPECT_EQ(out["cleared"], c.cleared);
    }
}

TEST(ReplayCommandTest, ANodeWhileTheWarpIsAwaitedMakesTheWarp) {
    // Arriving at the SILVER node 0 leaves the stroke waiting for a destination.
    const nlohmann::json waiting = Replay(WarpMakerLevel(), {"1", "0"});
    EXPECT_TRUE(waiting["m_bmakewarp"].get<bool>());
    const nlohmann::json made = Replay(WarpMakerLevel(), {"1", "0", "2"});
    EXPECT_FALSE(made["m_bmakewarp"].get<bool>());
    // A made warp is recorded as 1000 plus its destination, so node 2 becomes 1002.
    EXPECT_EQ(made["m_vsolve"].get<std::vector<int>>(), (std::vector<int>{1, 0, 1002}));
    EXPECT_EQ(made["warpmakerdest"], 2);
    EXPECT_EQ(made["m_ididNumWarpmade"], 2);
    // The destination turns into a warp maker's type, and the next check finds the new link in the
    // matrix between nodes 0 and 2.
    EXPECT_EQ(made["types"][2], "SILVER");
    EXPECT_EQ(made["live"][0][2], 6);
    EXPECT_TRUE(Replay(WarpMakerLevel(), {"1", "0", "2", "3"})["cleared"].get<bool>());
}

TEST(ReplayCommandTest, RefusesAStepThatIsNoNodeNumberUndoOrReset) {
    // The whole step must be a number or exactly u or r: a capital U and a number with a trailing
    // letter are refused.
    for (const std::string bad : {"x", "", "1.5", "U", "3u"}) {
        // The valid first step shows that one bad step later in the list fails the whole replay.
        const ReplayOutput out = ReplaySteps(Triangle(), {"0", bad});
        EXPECT_FALSE(out.ok) << bad;
        EXPECT_NE(out.error.find("not a node number"), std::string::npos);
    }
}

}  // namespace
}  // namespace ryn::levelgen
