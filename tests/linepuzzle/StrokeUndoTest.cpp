// Undo: the cases that need care, and a walk over a level with every element where each undo must
// give back exactly the state from before its step.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <vector>

#include "LevelBuilder.h"
#include "StrokePlay.h"
#include "StrokeStatePrinter.h"

namespace ryn {
namespace {

using test::LevelBuilder;
using Cells = std::vector<std::array<int, 3>>;

// Plays short strokes on small hand-built levels, takes steps back and compares what StrokeRules
// then holds with written-out numbers. A row of the table gives a level, a stroke and a number of
// undos; one parameterised test plays it, checks the current node, the counters and some edge
// cells, then passes the last UndoReport to the row's own check if it has one. The random walk
// needs no written numbers: it saves the state ahead of accepted steps and compares on the way
// back. The last two tests cover Restore and Reset, which leave a stroke in one go.
struct UndoCase {
    const char* name;
    LevelBuilder level;
    // The first entry is the node the stroke starts on, so n entries make n - 1 steps: {2, 0, 1,
    // 0} is three steps, and one undo leaves numSolve at 2.
    std::vector<int> stroke;
    // May exceed the number of steps: PurpleBackToItsLoadedValue asks for six undos after five
    // steps, and the sixth must leave the reset board alone.
    int undos;
    // -1 means no stroke, which is what the rows expect once the board has been reset.
    int current;
    // Can be lower than numSolve, because steps over an edge coded 8 and the making of a warp are
    // counted there but not here.
    int numEdge;
    int numSolve;
    // Entries are {row, column, code}. The two directions of an edge are separate cells, so an
    // arrow stored as 7 one way and 0 the other needs both listed.
    Cells cells;
    // Gets the rules as they stand after the last undo, and the report of that undo. Rows that
    // need no more than the numbers leave it null, so it is tested before the call.
    std::function<void(const StrokeRules&, const UndoReport&)> more = nullptr;
};

// Test listings show the case by its name.
inline void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

class Undo : public testing::TestWithParam<UndoCase> {};

TEST_P(Undo, TakesBackTheLastSteps) {
    const UndoCase& c = GetParam();
    const LevelModel level = c.level.Read();
    StrokeRules rules(level);
    test::Play(rules, c.stroke);
    UndoReport last;
    // Earlier reports are overwritten, so a row with several undos judges only the final one:
    // PurpleRaisedBack makes three and looks at the third.
    for (int i = 0; i < c.undos; ++i) last = rules.Undo();
    const StrokeState& s = rules.State();
    EXPECT_EQ(s.m_icurrent, c.current);
    EXPECT_EQ(s.m_ididNumEdge, c.numEdge);
    EXPECT_EQ(s.m_ididNumSolve, c.numSolve);
    // History holds one entry per step, so an undo that lowered the counter without dropping its
    // entry, or the reverse, fails here.
    EXPECT_EQ(s.m_vhistory_action.size(), static_cast<std::size_t>(c.numSolve));
    for (const auto& [r, col, code] : c.cells)
        EXPECT_EQ(rules.LiveCell(r, col), code) << "[" << r << "][" << col << "]";
    if (c.more) c.more(rules, last);
}

// Node 0 has an arrow to node 1, stored as 7 and 0, and an edge coded 8 to node 2 that a stroke
// can use repeatedly. Arriving at 0 turns the arrow while it is uncrossed. In {3, 2, 0, 2, 0, 1,
// 2, 0} the first arrival turns it towards 0, the second turns it back, the step to 1 uses it up,
// and the last arrival finds 0 in both cells. Undoing that arrival must leave both at 0 and report
// no reversal.
LevelBuilder GreenLevel() {
    return LevelBuilder(4).Edge(0, 1, 7, 0).Edge(0, 2, 8, 8).Edge(1, 2, 8, 8).Edge(3, 2, 1, 1);
}
// Node 0 has an open edge to 1, stored as 3 and 1, and a closed one to 2, stored as 4 and 0;
// arriving at 0 swaps the two. In {4, 3, 0, 2} one arrival opens the way to 2, so undoing the last
// step must show the swapped marks. In {4, 3, 0, 3, 0, 1} two arrivals cancel out and the way to 1
// is open again.
LevelBuilder MagentaLevel() {
    return LevelBuilder(5)
        .Type(0, "MAGENTA")
        .Edge(0, 1, 3, 1)
        .Edge(0, 2, 4, 0)
        .Edge(0, 3, 8, 8)
        .Edge(1, 3, 8, 8)
        .Edge(4, 3, 1, 1);
}
// Arriving at node 0 lowers edge 0-1 by one, down to 10 at the least. In {2, 0, 2, 0, 2, 0} the
// arrivals give 11, 10 and 10 again. One undo therefore keeps 10, and the third undo, which takes
// back the second arrival, raises it to 11.
LevelBuilder PurpleLevel() { return LevelBuilder(3).Type(0, "PURPLE").Edge(1, 0, 12, 12).Edge(0, 2, 8, 8); }
// Nodes 0 and 1 are a warp pair, so arriving at 0 leaves the stroke standing on 1. That is why {4,
// 2, 0, 3} can go on to 3 although 0 has no edge to it. Undoing the arrival must lead back to 2,
// where the step came from.
LevelBuilder WarpLevel() { return LevelBuilder(5).Edge(0, 1, 5, 5).Edge(2, 0, 1, 1).Edge(1, 3, 1, 1).Edge(4, 2, 1, 1); }
// Arriving at node 0 makes the next entry of the stroke the warp's destination: {1, 0, 4, 3} joins
// 0 to 4 and goes on from 4 to 3. The later arrival at 0 in {1, 0, 4, 3, 2, 0} goes through that
// warp, and undoing it must keep the warp while returning to 2.
LevelBuilder MakerLevel() {
    return LevelBuilder(5).Type(0, "SILVER").Edge(1, 0, 1, 1).Edge(0, 2, 1, 1).Edge(2, 3, 1, 1).Edge(3, 4, 1, 1);
}

// The plain numbers after the stroke are undos, current, numEdge and numSolve, in that order. The
// names double as test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Undo,
    testing::Values(
        UndoCase{"FirstStepResetsTheBoard",
                 LevelBuilder(2).Edge(0, 1, 1, 1),
                 {0, 1},
                 1,
                 -1,
                 0,
                 0,
                 {{0, 1, 1}, {1, 0, 1}},
                 [](const StrokeRules& r, const UndoReport& u) {
                     EXPECT_TRUE(u.undone);
                     EXPECT_TRUE(u.reset);
                     EXPECT_FALSE(r.HasStroke());
                     // The whole live board has to match the loaded one, not just the two cells
                     // listed in the row.
                     EXPECT_EQ(r.State().Edge, r.Level().Edge);
                 }},
        UndoCase{"NoStepJustResets",
                 LevelBuilder(2).Edge(0, 1, 1, 1),
                 {0},
                 1,
                 -1,
                 0,
                 0,
                 {},
                 [](const StrokeRules& r, const UndoReport& u) {
                     // A lone start node is not a step, so nothing counts as undone, yet the
                     // stroke is still cleared and the reset reported.
                     EXPECT_FALSE(u.undone);
                     EXPECT_TRUE(u.reset);
                     EXPECT_FALSE(r.HasStroke());
                 }},
        UndoCase{"DoubleBackAndForthOnce",
                 LevelBuilder(3).Edge(2, 0, 1, 1).Edge(0, 1, 2, 2),
                 {2, 0, 1, 0},
                 1,
                 1,
                 2,
                 2,
                 {{0, 1, 1}, {1, 0, 1}},
                 [](const StrokeRules& r, const UndoReport& u) {
                     EXPECT_TRUE(u.segmentRemoved);
                     // Edge 0-1 starts at 2 and the first pass lowers it to 1. That pass is
                     // recorded as 101, while the step onto 0 over the single edge is a plain 0.
                     // Undo must drop the entry of the second pass and leave this one as it was.
                     EXPECT_EQ(r.State().m_vsolve, (std::vector<std::int32_t>{2, 0, 101}));
                 }},
        UndoCase{"DoubleBackAndForthTwice",
                 LevelBuilder(3).Edge(2, 0, 1, 1).Edge(0, 1, 2, 2),
                 {2, 0, 1, 0},
                 2,
                 0,
                 1,
                 1,
                 {{0, 1, 2}, {1, 0, 2}}},
        UndoCase{"OrangeStepLeavesTheCount",
                 LevelBuilder(3).Edge(2, 0, 1, 1).Edge(0, 1, 8, 8),
                 {2, 0, 1},
                 1,
                 0,
                 1,
                 1,
                 {{0, 1, 8}, {1, 0, 8}}},
        UndoCase{"GreenReversalTurnedBack",
                 GreenLevel(),
                 {3, 2, 0},
                 1,
                 2,
                 1,
                 1,
                 {{0, 1, 7}, {1, 0, 0}},
                 [](const StrokeRules&, const UndoReport& u) { EXPECT_TRUE(u.arrowReversed); }},
        UndoCase{"GreenArrivalAfterTheArrowWasCrossed",
                 GreenLevel(),
                 {3, 2, 0, 2, 0, 1, 2, 0},
                 1,
                 2,
                 2,
                 6,
                 {{0, 1, 0}, {1, 0, 0}},
                 [](const StrokeRules&, const UndoReport& u) { EXPECT_FALSE(u.arrowReversed); }},
        UndoCase{"MagentaLeftThroughTheOpenEdge",
                 MagentaLevel(),
                 {4, 3, 0, 3, 0, 1},
                 1,
                 0,
                 1,
                 4,
                 {{0, 1, 3}, {1, 0, 1}, {0, 2, 4}, {2, 0, 0}}},
        UndoCase{"MagentaLeftThroughTheSwappedOpenEdge",
                 MagentaLevel(),
                 {4, 3, 0, 2},
                 1,
                 0,
                 1,
                 2,
                 {{0, 1, 4}, {1, 0, 0}, {0, 2, 3}, {2, 0, 1}}},
        UndoCase{"MagentaEnteredThroughTheOpenEdge",
                 MagentaLevel(),
                 {4, 3, 1, 0},
                 1,
                 1,
                 1,
                 2,
                 {{0, 1, 3}, {1, 0, 1}, {0, 2, 4}, {2, 0, 0}}},
        UndoCase{"MagentaArrivalSwapUndone",
                 MagentaLevel(),
                 {4, 3, 0},
                 1,
                 3,
                 1,
                 1,
                 {{0, 1, 3}, {1, 0, 1}, {0, 2, 4}, {2, 0, 0}},
                 [](const StrokeRules&, const UndoReport& u) { EXPECT_TRUE(u.marksSwapped); }},
        UndoCase{"PurpleArrivalThatCouldNotLowerIt",
                 PurpleLevel(),
                 {2, 0, 2, 0, 2, 0},
                 1,
                 2,
                 0,
                 4,
                 {{0, 1, 10}},
                 [](const StrokeRules& r, const UndoReport& u) {
                     // The undone arrival found the edge at 10 and lowered nothing, so undo must
                     // neither raise the edge to 11 nor leave this counter above 0.
                     EXPECT_EQ(r.State().purple0undonum, 0);
                     EXPECT_FALSE(u.purpleRaised);
                 }},
        UndoCase{"PurpleRaisedBack",
                 PurpleLevel(),
                 {2, 0, 2, 0, 2, 0},
                 3,
                 2,
                 0,
                 2,
                 {{0, 1, 11}, {1, 0, 11}},
                 [](const StrokeRules&, const UndoReport& u) { EXPECT_TRUE(u.purpleRaised); }},
        UndoCase{
            "PurpleBackToItsLoadedValue", PurpleLevel(), {2, 0, 2, 0, 2, 0}, 6, -1, 0, 0, {{0, 1, 12}, {1, 0, 12}}},
        UndoCase{"PurpleCrossingUndone",
                 PurpleLevel(),
                 {2, 0, 2, 0, 1},
                 1,
                 0,
                 0,
                 3,
                 {{0, 1, 10}, {1, 0, 10}},
                 [](const StrokeRules& r, const UndoReport&) { EXPECT_EQ(r.State().purple0undonum, 0); }},
        UndoCase{"WarpArrivalUndoneBackToWhereItCameFrom", WarpLevel(), {4, 2, 0}, 1, 2, 1, 1, {{2, 0, 1}, {0, 2, 1}}},
        UndoCase{"StepFromTheWarpPartnerUndone", WarpLevel(), {4, 2, 0, 3}, 1, 1, 2, 2, {{1, 3, 1}, {3, 1, 1}}},
        UndoCase{"WarpMakingUndone",
                 MakerLevel(),
                 {1, 0, 3},
                 1,
                 0,
                 1,
                 1,
                 {{0, 3, 0}, {3, 0, 0}},
                 [](const StrokeRules& r, const UndoReport& u) {
                     // Making the warp is a step of its own. Undoing it puts the stroke back on
                     // node 0, waiting for a destination again, so m_bmakewarp is set once more
                     // while the destination returns to -1.
                     EXPECT_TRUE(u.warpUnmade);
                     EXPECT_EQ(u.unmadeWarpNode, 3);
                     EXPECT_FALSE(u.unmadeWarpNodeWasStart);
                     // The making drew no line, so there is none to take away and numEdge stays at
                     // 1.
                     EXPECT_FALSE(u.segmentRemoved);
                     EXPECT_TRUE(r.State().m_bmakewarp);
                     EXPECT_EQ(r.State().warpmakerdest, -1);
                     EXPECT_EQ(r.State().m_ididNumWarpmade, -1);
                     // The destination has to get its own node type back, not only its cells.
                     EXPECT_EQ(r.NodeTypeOf(3), NODE_TYPE::BLUE);
                 }},
        UndoCase{"WarpMakingOntoTheStartNodeUndone",
                 MakerLevel(),
                 {3, 2, 0, 3},
                 1,
                 0,
                 2,
                 2,
                 {},
                 [](const StrokeRules&, const UndoReport& u) { EXPECT_TRUE(u.unmadeWarpNodeWasStart); }},
        UndoCase{"ArrivalThroughTheMadeWarpUndone",
                 MakerLevel(),
                 {1, 0, 4, 3, 2, 0},
                 1,
                 2,
                 3,
                 4,
                 {{0, 2, 1}},
                 [](const StrokeRules& r, const UndoReport&) { EXPECT_EQ(r.State().warpmakerdest, 4); }},
        UndoCase{"FirstStepFromTheMadeWarpUndone",
                 MakerLevel(),
                 {1, 0, 4, 3},
                 1,
                 4,
                 1,
                 2,
                 {{3, 4, 1}, {4, 3, 1}, {0, 4, 6}},
                 [](const StrokeRules& r, const UndoReport& u) {
                     // The undone step ran from 4, the far end of the made warp, to 3. Its segment
                     // goes but the warp stays: cell [0][4] still holds 6 and no destination is
                     // awaited.
                     EXPECT_TRUE(u.segmentRemoved);
                     EXPECT_FALSE(r.State().m_bmakewarp);
                 }}),
    [](const testing::TestParamInfo<UndoCase>& info) { return info.param.name; });

// Every element at once, with the special nodes kept off the warp nodes: 0 warp maker; 3 -> 4 green
// arrow; 5 magenta (open to 6, closed to 7); 8-9 purple at 12; 10-11 warp pair.
LevelModel EverythingLevel() {
    // Twelve nodes, matching the random() % 12 in the walk below; a new size here has to be
    // changed there too.
    return LevelBuilder(12)
        .Type(0, "SILVER")
        .Type(3, "YELLOW")
        .Type(5, "MAGENTA")
        .Type(8, "PURPLE")
        .Edge(1, 0, 1, 1)
        .Edge(0, 2, 2, 2)
        .Edge(2, 3, 1, 1)
        .Edge(3, 4, 7, 0)
        .Edge(4, 5, 8, 8)
        .Edge(5, 6, 3, 1)
        .Edge(5, 7, 4, 0)
        .Edge(6, 8, 1, 1)
        .Edge(9, 8, 12, 12)
        .Edge(9, 10, 1, 1)
        .Edge(10, 11, 5, 5)
        .Edge(11, 1, 2, 2)
        .Edge(7, 2, 1, 0)
        .Edge(3, 8, 8, 8)
        .Edge(4, 1, 1, 1)
        .Edge(6, 7, 1, 1)
        .Edge(11, 4, 1, 1)
        .Read();
}

// Checks undo against saved copies instead of expected numbers: the forward half stacks a state
// for each accepted step, the backward half pops them in reverse. The seed fixes the walk, so a
// failing one can be repeated from its trace line.
TEST(UndoWalk, EachUndoGivesBackTheStateBeforeItsStep) {
    const LevelModel level = EverythingLevel();
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        StrokeRules rules(level);
        // Taken before StartStroke because undoing the first step clears the start node too,
        // whereas the first saved state already has one. The backward half uses this copy for its
        // last comparison.
        const StrokeState fresh = rules.State();
        rules.StartStroke(static_cast<int>(random() % 12));
        std::vector<StrokeState> before;
        // Stops at 40 steps or 400 tries. A refused try is not stacked, since there would be no
        // step to undo for it.
        for (int tries = 0; tries < 400 && before.size() < 40; ++tries) {
            const int node = static_cast<int>(random() % 12);
            StrokeState snapshot = rules.State();
            // While the warp maker waits for its destination, a node has to go to MakeSilverWarp;
            // at other times it is an ordinary step.
            const bool taken = rules.State().m_bmakewarp ? rules.MakeSilverWarp(node).made
                                                         : rules.CheckAndAdjust(node).accepted;
            if (taken) before.push_back(std::move(snapshot));
        }
        while (!before.empty()) {
            const UndoReport report = rules.Undo();
            ASSERT_TRUE(report.undone);
            StrokeState expected = before.size() == 1 ? fresh : before.back();
            expected.m_inext = rules.State().m_inext;  // the step under test is not part of what undo restores
            ASSERT_EQ(rules.State(), expected) << "after undoing step " << before.size();
            EXPECT_EQ(report.reset, before.size() == 1);
            before.pop_back();
        }
    }
}

// The copy is made in mid-stroke, just after the arrival at the warp maker, so a waiting
// destination is part of what is copied and restored. Playing on in the copy must not move the
// original.
TEST(Snapshot, RestoreGivesBackTheStrokeAndCopiesAreIndependent) {
    const LevelModel level = EverythingLevel();
    StrokeRules rules(level);
    test::Play(rules, {1, 0});
    const StrokeState snapshot = rules.State();
    StrokeRules branch = rules;
    test::Play(branch, {4, 5, 6});
    EXPECT_EQ(rules.State(), snapshot);
    EXPECT_NE(branch.State(), snapshot);
    branch.Restore(snapshot);
    EXPECT_EQ(branch.State(), snapshot);
}

TEST(Reset, TurnsTheMadeWarpBackAndReportsIt) {
    const LevelModel level = MakerLevel().Read();
    StrokeRules rules(level);
    test::Play(rules, {1, 0, 3, 2});
    // The stroke has already moved on from 3 to 2, so making the warp is not the last step; Reset
    // must still find it and name node 3. Comparing with newly built rules then covers the whole
    // state.
    const ResetReport report = rules.Reset();
    EXPECT_EQ(report.unmadeWarpNode, 3);
    EXPECT_EQ(rules.State(), StrokeRules(level).State());
}

}  // namespace
}  // namespace ryn
