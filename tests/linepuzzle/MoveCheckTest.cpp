// The move check: every row of the forward-cell table and of the reverse-cell table.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "LevelBuilder.h"
#include "linerules/StrokeRules.h"

namespace ryn {
namespace {

// The stroke is at node 0 and offers node 1. Node 2 carries the magenta node's second edge when the
// row involves the magenta open edge.
struct MoveCase {
    // Doubles as the GoogleTest name of the row, so it must be unique and hold only letters and
    // digits.
    const char* name;
    int a, b;         // level cells [0][1] and [1][0]
    int magentaNode;  // -1, or the node whose closed edge goes to node 2
    bool accepted;
    // For a refused row these repeat a and b, since a refusal must not touch the cells.
    int liveA, liveB;  // cells [0][1], [1][0] afterwards
    // The amounts added to the forward and the reverse cell. A forward 1 against a reverse 3 gives
    // {-1, -3}, leaving both at 0; an orange edge gives {0, 0} and keeps its 8s.
    MoveAction action;
    // What the step appends to the path: 101 when a double edge is crossed with one crossing left,
    // otherwise plain 1. Unused when refused.
    int entry;
};

// Test listings show the case by its name.
inline void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveCheck : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveCheck, ChangesCellsAndRecordsTheStep) {
    const MoveCase& c = GetParam();
    test::LevelBuilder builder(3);
    builder.Edge(0, 1, c.a, c.b);
    // Gives the magenta node its closed edge, code 4, towards node 2, so the test can see what
    // crossing the open edge does to it.
    if (c.magentaNode != -1) builder.Edge(c.magentaNode, 2, 4, 0);
    const LevelModel level = builder.Read();
    StrokeRules rules(level);
    ASSERT_TRUE(rules.StartStroke(0));

    // Must come before the real step, which uses up the edge. It also shows that the check changes
    // nothing: had it consumed a plain edge, the step below would be refused.
    EXPECT_EQ(rules.AcceptsStep(1), c.accepted) << "the check alone agrees with the step";
    EXPECT_EQ(rules.isAnyNeighborSelected(1), c.accepted);
    EXPECT_EQ(rules.LiveCell(0, 1), c.liveA);
    EXPECT_EQ(rules.LiveCell(1, 0), c.liveB);
    const StrokeState& s = rules.State();
    // A refused step leaves the stroke as it began: no next node, only the start in the path and
    // no action recorded.
    if (!c.accepted) {
        EXPECT_EQ(s.m_inext, -1);
        EXPECT_EQ(s.m_vsolve, std::vector<std::int32_t>{0});
        EXPECT_TRUE(s.m_vhistory_action.empty());
        return;
    }
    EXPECT_EQ(s.m_inext, 1);
    EXPECT_EQ(s.m_vsolve, (std::vector<std::int32_t>{0, c.entry}));
    EXPECT_EQ(s.m_vhistory_action, std::vector<MoveAction>{c.action});
    if (c.magentaNode != -1) {
        // Crossing the open edge, into or out of the magenta node, also clears the closed one.
        // That change is not part of the recorded action, which covers just the two cells of the
        // crossed edge.
        EXPECT_EQ(rules.LiveCell(c.magentaNode, 2), 0) << "closed magenta edge kept";
    }
}

// Node 0 offers node 1 in each row, so the first code is the forward cell and the second the
// reverse one.
INSTANTIATE_TEST_SUITE_P(Rows, MoveCheck,
                         testing::Values(
                             // Forward cell a, reverse plain or double.
                             MoveCase{"PlainBothWays", 1, 1, -1, true, 0, 0, {-1, -1}, 1},
                             MoveCase{"DoubleBothWays", 2, 2, -1, true, 1, 1, {-1, -1}, 101},
                             MoveCase{"DoubleLastCrossing", 1, 2, -1, true, 0, 1, {-1, -1}, 1},
                             MoveCase{"PlainOneWay", 1, 0, -1, true, 0, 0, {-1, 0}, 1},
                             MoveCase{"DoubleOneWay", 2, 0, -1, true, 1, 0, {-1, 0}, 101},
                             // Reverse cell of a plain or double step.
                             MoveCase{"IntoMagentaThroughItsOpenEdge", 1, 3, 1, true, 0, 0, {-1, -3}, 1},
                             MoveCase{"BackwardsOverTheReversedGreenArrow", 1, 9, -1, true, 0, 0, {-1, -9}, 1},
                             MoveCase{"ReverseOfAnyOtherCodeIsLeftAlone", 1, 8, -1, true, 0, 8, {-1, 0}, 1},
                             // Other forward codes.
                             MoveCase{"OutOfMagentaThroughItsOpenEdge", 3, 1, 0, true, 0, 0, {-3, -1}, 1},
                             MoveCase{"GreenArrowForward", 7, 0, -1, true, 0, 0, {-7, 0}, 1},
                             MoveCase{"Orange", 8, 8, -1, true, 8, 8, {0, 0}, 1},
                             MoveCase{"OpenPurple", 10, 10, -1, true, 0, 0, {-10, -10}, 1},
                             // Refused codes.
                             MoveCase{"NoEdge", 0, 1, -1, false, 0, 1, {}, 0},
                             MoveCase{"MagentaClosed", 4, 0, -1, false, 4, 0, {}, 0},
                             MoveCase{"WarpLink", 5, 5, -1, false, 5, 5, {}, 0},
                             MoveCase{"MadeWarpLink", 6, 6, -1, false, 6, 6, {}, 0},
                             MoveCase{"GreenReversed", 9, 1, -1, false, 9, 1, {}, 0},
                             MoveCase{"LockedPurple", 11, 11, -1, false, 11, 11, {}, 0}),
                         [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST(MoveCheck, RefusesNodesOutsideTheLevelTheCurrentNodeAndAnIdleBoard) {
    // Cell 0-0 is given an open code on purpose, so that refusing node 0 below must come from its
    // being the current node, not from a missing edge.
    const LevelModel level = test::LevelBuilder(3).Edge(0, 1, 1, 1).Edge(0, 0, 1, 1).Read();
    StrokeRules rules(level);
    EXPECT_FALSE(rules.isAnyNeighborSelected(1)) << "no stroke yet";
    ASSERT_TRUE(rules.StartStroke(0));
    // A copy taken before the refused steps, to compare the state with after each one.
    const StrokeState before = rules.State();
    // Below the range, the first index past three nodes, both sides of the 30-node limit, far
    // outside, and the current node itself.
    for (int node : {-1, 3, 29, 30, 1000, 0}) {
        EXPECT_FALSE(rules.CheckAndAdjust(node).accepted) << node;
        EXPECT_EQ(rules.State().Edge, before.Edge) << node;
        EXPECT_EQ(rules.State().m_vsolve, before.m_vsolve) << node;
    }
}

TEST(StartStroke, OnlyOnALevelNodeAndOnlyOnce) {
    const LevelModel level = test::LevelBuilder(2).Edge(0, 1, 1, 1).Read();
    StrokeRules rules(level);
    // Node 2 is one past the end of a two-node level. Neither refused start may count as the one
    // allowed, or the start at 1 would fail.
    EXPECT_FALSE(rules.StartStroke(2));
    EXPECT_FALSE(rules.StartStroke(-1));
    EXPECT_TRUE(rules.StartStroke(1));
    EXPECT_FALSE(rules.StartStroke(0));
    // The late start at 0 must leave the running stroke alone, so node 1 is still current and
    // alone in the path.
    EXPECT_EQ(rules.State().m_icurrent, 1);
    EXPECT_EQ(rules.State().m_vsolve, std::vector<std::int32_t>{1});
}

}  // namespace
}  // namespace ryn
