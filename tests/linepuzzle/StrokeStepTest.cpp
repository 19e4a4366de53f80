// Steps and their arrival rules, as small levels and stroke sequences with the cells and counters
// expected afterwards.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "LevelBuilder.h"
#include "StrokePlay.h"

namespace ryn {
namespace {

using test::LevelBuilder;
using Cells = std::vector<std::array<int, 3>>;  // {row, column, expected live code}

// Runs strokes through the rules alone, without a scene, and compares the cells and counters they
// leave behind. Each row of the table gives a level builder, the nodes to offer and the expected
// end state; the test reads the level, makes fresh rules, plays the nodes through the helper and
// checks the result. The helper decides by the waiting flag whether a node is a step or a warp
// target, so one node list can hold both. Warp making is also tested on its own at the end, for
// the reason given with each refusal.
struct StepCase {
    const char* name;
    LevelBuilder level;
    std::vector<int> stroke;
    int accepted;  // how many of the offered nodes were taken
    int current;   // m_icurrent at the end
    int numEdge;   // m_ididNumEdge
    Cells cells;
    // Runs after the common checks, for what only this case shows; cases that need nothing more
    // leave it null.
    std::function<void(const StrokeRules&, const test::PlayResult&)> more = nullptr;
};

// Test listings show the case by its name.
inline void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Step : public testing::TestWithParam<StepCase> {};

TEST_P(Step, EndsWithTheExpectedCellsAndCounters) {
    const StepCase& c = GetParam();
    const LevelModel level = c.level.Read();
    StrokeRules rules(level);
    const test::PlayResult played = test::Play(rules, c.stroke);
    const StrokeState& s = rules.State();
    EXPECT_EQ(played.accepted, c.accepted);
    EXPECT_EQ(s.m_icurrent, c.current);
    EXPECT_EQ(s.m_ididNumEdge, c.numEdge);
    EXPECT_EQ(s.m_ididNumSolve, c.accepted);
    // The start node is an entry without an action, so the stroke is one longer than the history.
    // For 3, 2, 0 with two steps taken, that is three entries and two actions. A warp making
    // counts as a step here, and refused nodes leave no trace.
    EXPECT_EQ(s.m_vsolve.size(), static_cast<std::size_t>(c.accepted) + 1);
    EXPECT_EQ(s.m_vhistory_action.size(), static_cast<std::size_t>(c.accepted));
    for (const auto& [r, col, code] : c.cells)
        EXPECT_EQ(rules.LiveCell(r, col), code) << "[" << r << "][" << col << "]";
    if (c.more) c.more(rules, played);
}

using V = std::vector<std::int32_t>;

// Green arrow 0 -> 1 (tail 0); orange 0-2 and 1-2 to come back; plain 3-2 to arrive from.
LevelBuilder GreenLevel() {
    // An arrival at 0 turns cells [0][1] and [1][0] from 7 and 0 into 9 and 1, so the edge can
    // then be crossed only from 1; the next arrival turns them back. The orange edges let a stroke
    // return to 0 without using anything up.
    return LevelBuilder(4).Edge(0, 1, 7, 0).Edge(0, 2, 8, 8).Edge(1, 2, 8, 8).Edge(3, 2, 1, 1);
}
// Magenta node 0: open edge to 1 (3/1), closed edge to 2 (4/0); orange 0-3 and 1-3.
LevelBuilder MagentaLevel() {
    // Arriving over orange exchanges the codes of the two edges. Crossing the open edge sets all
    // four cells to 0, the closed edge's included, so no later arrival can open the other one.
    return LevelBuilder(4).Type(0, "MAGENTA").Edge(0, 1, 3, 1).Edge(0, 2, 4, 0).Edge(0, 3, 8, 8).Edge(1, 3, 8, 8);
}
// Purple edge 0-1 loaded as 12 (node 0 carries the counter); orange 0-2 to arrive again and again.
LevelBuilder PurpleLevel() { return LevelBuilder(3).Type(0, "PURPLE").Edge(1, 0, 12, 12).Edge(0, 2, 8, 8); }
// Warp pair 0-1; plain 2-0 and 1-3.
LevelBuilder WarpLevel() { return LevelBuilder(4).Edge(0, 1, 5, 5).Edge(2, 0, 1, 1).Edge(1, 3, 1, 1); }
// Warp maker 0; plain 1-0, 0-2, 2-3, 3-4; node 4 GREEN, node 5 BLUE without edges. Four counted edges.
LevelBuilder MakerLevel() {
    // Making a warp adds a link that is not counted, so the four plain edges are all a clear
    // needs. Node 4 has an edge but the wrong kind, and node 5 the right kind but no edge, which
    // gives the refusals one target for each reason.
    return LevelBuilder(6)
        .Type(0, "SILVER")
        .Type(4, "GREEN")
        .EdgeCount(4)
        .Edge(1, 0, 1, 1)
        .Edge(0, 2, 1, 1)
        .Edge(2, 3, 1, 1)
        .Edge(3, 4, 1, 1);
}

// A cell's row is the node being left and its column the node being entered. A one-way edge 0 to 1
// holds 1 in [0][1] and 0 in [1][0], so a step from 1 to 0 reads the 0 and is refused. The
// accepted figure counts steps and warp makings, while the edge figure leaves out orange crossings
// and warp makings, which is why the two often differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, Step,
    testing::Values(
        StepCase{
            "PlainEitherWayUsesBothCells", LevelBuilder(2).Edge(0, 1, 1, 1), {1, 0}, 1, 0, 1, {{0, 1, 0}, {1, 0, 0}}},
        StepCase{"DoubleFirstCrossingKeepsOneAndMarksTheEntry",
                 LevelBuilder(2).Edge(0, 1, 2, 2),
                 {0, 1},
                 1,
                 1,
                 1,
                 {{0, 1, 1}, {1, 0, 1}},
                 [](const StrokeRules& r, const test::PlayResult& p) {
                     // The first crossing of a double edge adds 100 to the node entered, so
                     // arriving at 1 is stored as 101.
                     EXPECT_EQ(r.State().m_vsolve, (V{0, 101}));
                     EXPECT_EQ(p.lastStep.segment.value_or(StrokeSegment{}).kind, SegmentKind::DoubleKept);
                 }},
        StepCase{"DoubleSecondCrossingUsesItUp",
                 LevelBuilder(2).Edge(0, 1, 2, 2),
                 {0, 1, 0},
                 2,
                 0,
                 2,
                 {{0, 1, 0}, {1, 0, 0}},
                 [](const StrokeRules& r, const test::PlayResult& p) {
                     // Only the first crossing is marked: the way back to 0 is stored as plain 0,
                     // and 101 stays as it was.
                     EXPECT_EQ(r.State().m_vsolve, (V{0, 101, 0}));
                     EXPECT_EQ(p.lastStep.segment, std::optional(StrokeSegment{1, 0, SegmentKind::Stroke}));
                 }},
        StepCase{"OneWayRefusedFromItsHead", LevelBuilder(2).Edge(0, 1, 1, 0), {1, 0}, 0, 1, 0, {{0, 1, 1}}},
        StepCase{"OneWayFromItsTailLeavesTheReverseCell",
                 LevelBuilder(2).Edge(0, 1, 1, 0),
                 {0, 1},
                 1,
                 1,
                 1,
                 {{0, 1, 0}, {1, 0, 0}}},
        StepCase{"OrangeIsFreeAndNeverClears",
                 LevelBuilder(2).Edge(0, 1, 8, 8).EdgeCount(1),
                 {0, 1, 0, 1},
                 3,
                 1,
                 0,
                 {{0, 1, 8}, {1, 0, 8}},
                 [](const StrokeRules& r, const test::PlayResult& p) {
                     // Three crossings leave the count at 0 against an edge count of 1, so a level
                     // is not cleared by orange edges.
                     EXPECT_FALSE(r.IsCleared());
                     EXPECT_FALSE(p.lastStep.cleared);
                     EXPECT_FALSE(p.lastStep.counted);
                     EXPECT_EQ(p.lastStep.segment, std::optional(StrokeSegment{0, 1, SegmentKind::Orange}));
                 }},
        StepCase{"GreenArrivalAtTheTailReverses",
                 GreenLevel(),
                 {3, 2, 0},
                 2,
                 0,
                 1,
                 {{0, 1, 9}, {1, 0, 1}},
                 [](const StrokeRules&, const test::PlayResult& p) { EXPECT_TRUE(p.lastStep.arrowReversed); }},
        StepCase{"GreenReversedCannotBeLeftForward", GreenLevel(), {3, 2, 0, 1}, 2, 0, 1, {{0, 1, 9}}},
        StepCase{"GreenSecondArrivalTurnsItBack", GreenLevel(), {3, 2, 0, 2, 0}, 4, 0, 1, {{0, 1, 7}, {1, 0, 0}}},
        StepCase{"GreenStartAtTheTailIsNoArrival", GreenLevel(), {0, 1}, 1, 1, 1, {{0, 1, 0}, {1, 0, 0}}},
        StepCase{"GreenCrossedBackwardsWhileReversed",
                 GreenLevel(),
                 {3, 2, 0, 2, 1, 0},
                 5,
                 0,
                 2,
                 {{0, 1, 0}, {1, 0, 0}},
                 [](const StrokeRules& r, const test::PlayResult& p) {
                     // This last arrival at the tail is over the arrow itself. Both its cells are
                     // 0 by then, so there is nothing left to turn.
                     EXPECT_FALSE(p.lastStep.arrowReversed);
                     // An action stores how much the two cells changed, the crossed one first:
                     // [1][0] went from 1 to 0 and [0][1] from 9 to 0.
                     EXPECT_EQ(r.State().m_vhistory_action.back(), (MoveAction{-1, -9}));
                 }},
        StepCase{"MagentaArrivalSwapsTheMarks",
                 MagentaLevel(),
                 {3, 0},
                 1,
                 0,
                 0,
                 {{0, 1, 4}, {1, 0, 0}, {0, 2, 3}, {2, 0, 1}},
                 [](const StrokeRules&, const test::PlayResult& p) { EXPECT_TRUE(p.lastStep.marksSwapped); }},
        StepCase{"MagentaSecondArrivalSwapsBack",
                 MagentaLevel(),
                 {3, 0, 3, 0},
                 3,
                 0,
                 0,
                 {{0, 1, 3}, {1, 0, 1}, {0, 2, 4}, {2, 0, 0}}},
        StepCase{"MagentaLeavingThroughTheSwappedOpenEdge",
                 MagentaLevel(),
                 {3, 0, 2},
                 2,
                 2,
                 1,
                 {{0, 1, 0}, {1, 0, 0}, {0, 2, 0}, {2, 0, 0}}},
        StepCase{"MagentaEnteringThroughTheOpenEdgeSwapsNothing",
                 MagentaLevel(),
                 {1, 0},
                 1,
                 0,
                 1,
                 {{0, 1, 0}, {1, 0, 0}, {0, 2, 0}, {2, 0, 0}},
                 [](const StrokeRules&, const test::PlayResult& p) { EXPECT_FALSE(p.lastStep.marksSwapped); }},
        StepCase{"MagentaClosedEdgeRefused", MagentaLevel(), {3, 0, 1}, 1, 0, 0, {{0, 1, 4}}},
        StepCase{"PurpleTwoArrivalsOpenIt",
                 PurpleLevel(),
                 {2, 0, 2, 0},
                 3,
                 0,
                 0,
                 {{0, 1, 10}, {1, 0, 10}},
                 [](const StrokeRules& r, const test::PlayResult& p) {
                     EXPECT_TRUE(p.lastStep.purpleLowered);
                     // Two arrivals take the code from 12 over 11 to 10, where it stops. Arrivals
                     // after that change no cell and are counted here instead, so that undo can
                     // tell them from those that lowered the code; a third arrival makes this 1.
                     EXPECT_EQ(r.State().purple0undonum, 0);
                 }},
        StepCase{"PurpleLockedRefused", PurpleLevel(), {2, 0, 1}, 1, 0, 0, {{0, 1, 11}}},
        StepCase{"PurpleThirdArrivalCountsForUndoThenItIsCrossed",
                 PurpleLevel(),
                 {2, 0, 2, 0, 2, 0, 1},
                 6,
                 1,
                 1,
                 {{0, 1, 0}, {1, 0, 0}},
                 [](const StrokeRules& r, const test::PlayResult&) { EXPECT_EQ(r.State().purple0undonum, 1); }},
        StepCase{"WarpArrivalCarriesOnFromThePartner",
                 WarpLevel(),
                 {2, 0},
                 1,
                 1,
                 1,
                 {{0, 1, 5}},
                 [](const StrokeRules&, const test::PlayResult& p) {
                     // The stroke is offered 0 but stands at 1 afterwards. The segment still ends
                     // at 0, because the line follows the edge that was crossed and not the jump.
                     EXPECT_TRUE(p.lastStep.warpedToPartner);
                     EXPECT_EQ(p.lastStep.segment, std::optional(StrokeSegment{2, 0, SegmentKind::Stroke}));
                 }},
        StepCase{"WarpNextStepStartsAtThePartner",
                 WarpLevel(),
                 {2, 0, 3},
                 2,
                 3,
                 2,
                 {{1, 3, 0}},
                 [](const StrokeRules&, const test::PlayResult& p) {
                     // Node 3 is joined to 1 and not to 0, so the step is possible only because
                     // the stroke carried on from the partner.
                     EXPECT_EQ(p.lastStep.segment, std::optional(StrokeSegment{1, 3, SegmentKind::Stroke}));
                 }},
        StepCase{"WarpLinkIsNeverCrossed", WarpLevel(), {0, 1}, 0, 0, 0, {{0, 1, 5}, {1, 0, 5}}},
        StepCase{"WarpMakerArrivalWaitsForATarget",
                 MakerLevel(),
                 {1, 0},
                 1,
                 0,
                 1,
                 {},
                 [](const StrokeRules& r, const test::PlayResult& p) {
                     EXPECT_TRUE(p.lastStep.awaitingWarpTarget);
                     // While this is set, the helper passes the next node to MakeSilverWarp and
                     // not to CheckAndAdjust.
                     EXPECT_TRUE(r.State().m_bmakewarp);
                 }},
        StepCase{"WarpMakerRefusesOtherKindsBareNodesAndNeighbours",
                 MakerLevel(),
                 {1, 0, 4, 5, 2, 1, 0, 9},
                 1,
                 0,
                 1,
                 {{0, 2, 1}},
                 [](const StrokeRules& r, const test::PlayResult& p) {
                     // All six nodes after the arrival are refused as targets, and the stroke goes
                     // on waiting after each one. Only the report of the last is kept, and 9 lies
                     // outside the six nodes.
                     EXPECT_TRUE(r.State().m_bmakewarp);
                     EXPECT_EQ(r.State().warpmakerdest, -1);
                     EXPECT_EQ(p.lastWarp.refusal, WarpRefusal::NotANode);
                 }},
        StepCase{"WarpMakingLinksTheTargetWithoutCounting",
                 MakerLevel(),
                 {1, 0, 3},
                 2,
                 3,
                 1,
                 {{0, 3, 6}, {3, 0, 6}},
                 [](const StrokeRules& r, const test::PlayResult& p) {
                     EXPECT_TRUE(p.lastWarp.made);
                     // A warp target is stored with 1000 added, so that replaying can tell making
                     // a warp to 3 from a step to 3.
                     EXPECT_EQ(r.State().m_vsolve, (V{1, 0, 1003}));
                     // Both cells of the new link rose from 0 to 6.
                     EXPECT_EQ(r.State().m_vhistory_action.back(), (MoveAction{6, 6}));
                     // One warp making brings this to 2, not 1.
                     EXPECT_EQ(r.State().m_ididNumWarpmade, 2);
                     EXPECT_EQ(r.State().warpmakerdest, 3);
                     EXPECT_EQ(r.NodeTypeOf(3), NODE_TYPE::SILVER);
                     EXPECT_FALSE(r.State().m_bmakewarp);
                 }},
        StepCase{"WarpMadeFirstSegmentStartsAtTheTarget",
                 MakerLevel(),
                 {1, 0, 3, 2},
                 3,
                 2,
                 2,
                 {{2, 3, 0}},
                 [](const StrokeRules&, const test::PlayResult& p) {
                     // The making has moved the stroke from 0 to 3 already, so the next line
                     // starts at 3 and nothing is drawn between the two.
                     EXPECT_EQ(p.lastStep.segment, std::optional(StrokeSegment{3, 2, SegmentKind::Stroke}));
                 }},
        StepCase{"WarpMadeArrivalAtTheMakerCarriesToTheTargetAndClears",
                 MakerLevel(),
                 {1, 0, 3, 2, 0, 4},
                 5,
                 4,
                 4,
                 {},
                 [](const StrokeRules& r, const test::PlayResult& p) {
                     // Coming from 2, the stroke reaches the maker a second time. The link is
                     // made, so it does not wait again but carries on to 3, and 3-4 is the fourth
                     // counted edge. That gives five accepted nodes for four edges.
                     EXPECT_EQ(p.lastStep.segment, std::optional(StrokeSegment{3, 4, SegmentKind::Stroke}));
                     EXPECT_TRUE(p.lastStep.cleared);
                     EXPECT_TRUE(r.IsCleared());
                 }},
        StepCase{"ClearComparesCountsOnly",
                 LevelBuilder(3).Edge(0, 1, 1, 1).Edge(1, 2, 2, 2).EdgeCount(2),
                 {0, 1, 2},
                 2,
                 2,
                 2,
                 {{1, 2, 1}},
                 [](const StrokeRules&, const test::PlayResult& p) { EXPECT_TRUE(p.lastStep.cleared); }}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST(WarpMaking, NeedsTheStrokeToWaitAtTheMaker) {
    const LevelModel level = MakerLevel().Read();
    StrokeRules rules(level);
    rules.StartStroke(1);
    EXPECT_EQ(rules.MakeSilverWarp(3).refusal, WarpRefusal::NotAwaiting);
    rules.CheckAndAdjust(0);
    ASSERT_TRUE(rules.State().m_bmakewarp);
    // Node 0 is the silver maker itself and 4 is green. Node 5 has no edges, and the only edge of
    // 1 was used up by the arrival at 0. Node 2 still has 2-3 but is joined to the maker, and 6 is
    // the first number past the level's six nodes.
    for (const auto& [node, refusal] : std::vector<std::pair<int, WarpRefusal>>{{4, WarpRefusal::NotBlue},
                                                                                {0, WarpRefusal::NotBlue},
                                                                                {5, WarpRefusal::NoEdgeLeft},
                                                                                {1, WarpRefusal::NoEdgeLeft},
                                                                                {2, WarpRefusal::NeighbourOfMaker},
                                                                                {6, WarpRefusal::NotANode}}) {
        // All six attempts share one stroke, so a refusal must leave it waiting; otherwise the
        // next attempt would report NotAwaiting.
        EXPECT_EQ(rules.MakeSilverWarp(node).refusal, refusal) << node;
    }
}

}  // namespace
}  // namespace ryn
