// What the generator and the verifier judge a level by: whether two levels are the same graph,
// whether any stroke clears, whether a taught mechanic is needed, how hard it is by each measure,
// and how a world's levels rise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestLevel.h"
#include "levelgen/AnyStrokeClears.h"
#include "levelgen/Difficulty.h"
#include "levelgen/GraphKey.h"
#include "levelgen/MechanicNeed.h"
#include "levelgen/RampCheck.h"
#include "levelgen/RankCorrelation.h"
#include "levelgen/SolverEffort.h"
#include "levelgen/UninformedPlayer.h"
#include "linesolver/Solver.h"

namespace ryn::levelgen {
namespace {

using test::TestLevel;

TestLevel Triangle() { return TestLevel(3).Plain(0, 1).Plain(1, 2).Plain(2, 0).EdgeCount(3); }

// A triangle with a tail 2-3: a stroke that starts at node 2 and goes round can get stuck.
TestLevel Paw() { return TestLevel(4).Plain(0, 1).Plain(1, 2).Plain(2, 0).Plain(2, 3).EdgeCount(4); }

TEST(LevelJudgesTest, SameGraphIgnoresNumberingAndPlaceButNotKindsOrCodes) {
    const LevelModel paw = Paw().Read();
    // The same paw numbered the other way round and drawn elsewhere.
    const LevelModel renumbered =
        TestLevel(4).At(0, 700, 1300).Plain(3, 2).Plain(2, 1).Plain(1, 3).Plain(1, 0).EdgeCount(4).Read();
    EXPECT_EQ(GraphKey(paw), GraphKey(renumbered));
    EXPECT_TRUE(SameGraph(paw, renumbered));
    EXPECT_FALSE(SameGraph(paw, Paw().Type(3, NODE_TYPE::YELLOW).Read()));
    EXPECT_FALSE(SameGraph(paw, Paw().Edge(2, 3, 1, 0).Read()));
    EXPECT_FALSE(SameGraph(paw, Paw().Edge(2, 3, 0, 1).Read()) &&
                 SameGraph(Paw().Edge(2, 3, 1, 0).Read(), Paw().Edge(2, 3, 0, 1).Read()));
    // Two 6-cycles against two triangles: every node looks alike, the graphs differ.
    TestLevel cycle(6), triangles(6);
    for (int i = 0; i < 6; ++i) cycle.Plain(i, (i + 1) % 6);
    triangles.Plain(0, 1).Plain(1, 2).Plain(2, 0).Plain(3, 4).Plain(4, 5).Plain(5, 3);
    EXPECT_FALSE(SameGraph(cycle.EdgeCount(6).Read(), triangles.EdgeCount(6).Read()));
}

TEST(LevelJudgesTest, AnyStrokeClearsOnlyWhereNoStrokeCanGetStuck) {
    EXPECT_TRUE(AnyStrokeClears(Triangle().Read()));
    EXPECT_FALSE(AnyStrokeClears(Paw().Read()));
    // A path is cleared only from its ends.
    EXPECT_FALSE(AnyStrokeClears(TestLevel(3).Plain(0, 1).Plain(1, 2).EdgeCount(2).Read()));
}

TEST(LevelJudgesTest, AMechanicIsNeededWhenTheLevelFailsOrOpensUpWithoutIt) {
    struct Case {
        std::string name;
        TestLevel level;
        Mechanic mechanic;
        bool needed;
    };
    // Four nodes in a row joined 0-1, 1-2, 2-3 and an orange line 0-3 back: without the orange line
    // the path still clears; a star of three plain lines needs its orange line to reach the third.
    const TestLevel star = TestLevel(4).Plain(0, 1).Plain(0, 2).Plain(0, 3).EdgeCount(3);
    const std::vector<Case> cases{
        {"double line a star needs", TestLevel(4).Plain(0, 1).Plain(0, 2).Edge(0, 3, 2, 2).EdgeCount(4),
         Mechanic::Double, true},
        {"double line a triangle does not need", Triangle().Edge(0, 1, 2, 2).EdgeCount(4), Mechanic::Double, false},
        {"orange line a star needs", TestLevel(star).Edge(1, 2, 8, 8), Mechanic::Orange, true},
        {"orange line beside a path", TestLevel(4).Plain(0, 1).Plain(1, 2).Plain(2, 3).Edge(0, 3, 8, 8).EdgeCount(3),
         Mechanic::Orange, false},
        // A one-way line on a triangle keeps one way round out of two; a one-way tail only forbids
        // strokes that could not clear anyway... except starting at its end.
        {"one-way line that halves the strokes", Triangle().Edge(0, 1, 1, 0), Mechanic::OneWay, true},
        {"warp pair a split board needs",
         TestLevel(4)
             .Plain(0, 1)
             .Plain(2, 3)
             .Type(1, NODE_TYPE::YELLOW)
             .Type(2, NODE_TYPE::YELLOW)
             .Edge(1, 2, 5, 5)
             .EdgeCount(2),
         Mechanic::WarpPair, true},
        {"no element of the mechanic", Triangle(), Mechanic::Purple, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NeedsMechanic(c.level.Read(), c.mechanic), c.needed);
    }
}

TEST(LevelJudgesTest, EveryMeasureFindsATrickyBoardHarderThanATriangleAndGradesTheSameEachTime) {
    const Difficulty triangle = MeasureDifficulty(Triangle().Read());
    EXPECT_NEAR(triangle.player.difficulty, 1.0, 0.05);
    // Two triangles joined at node 2 with a tail: most starts and many turns lose.
    const LevelModel tricky = TestLevel(6)
                                  .Plain(0, 1)
                                  .Plain(1, 2)
                                  .Plain(2, 0)
                                  .Plain(2, 3)
                                  .Plain(3, 4)
                                  .Plain(4, 2)
                                  .Plain(4, 5)
                                  .EdgeCount(7)
                                  .Read();
    const Difficulty hard = MeasureDifficulty(tricky);
    EXPECT_GT(hard.player.difficulty, 1.3 * triangle.player.difficulty);
    EXPECT_GT(hard.player.clearChance[2], hard.player.clearChance[0]);  // skill helps
    for (Measure m : kAllMeasures) EXPECT_GT(hard.Count(m), triangle.Count(m)) << MeasureName(m);
    EXPECT_GT(hard.figure, triangle.figure);
    const Difficulty again = MeasureDifficulty(tricky);
    EXPECT_EQ(again.player.difficulty, hard.player.difficulty);
    EXPECT_EQ(again.uninformed.chance, hard.uninformed.chance);
    EXPECT_EQ(again.solverEffort, hard.solverEffort);
}

TEST(LevelJudgesTest, UninformedWalksDrawEveryAcceptedStepAlike) {
    EXPECT_EQ(UninformedClearChance(Triangle().Read()).clears, kUninformedWalksFirst);
    // On the paw a walk from the tail's end always clears, one from node 2 clears unless it takes
    // the tail first (2 in 3), one from node 0 or 1 never: 5 in 12 in all.
    const UninformedChance paw = UninformedClearChance(Paw().Read());
    EXPECT_EQ(paw.walks, kUninformedWalksFirst);
    EXPECT_NEAR(static_cast<double>(paw.clears) / paw.walks, 5.0 / 12.0, 0.06);
    // A level no walk clears is walked to the most, and still gets a chance above 0.
    const UninformedChance none = UninformedClearChance(TestLevel(4).Plain(0, 1).Plain(2, 3).EdgeCount(2).Read());
    EXPECT_EQ(none.walks, kUninformedWalksMost);
    EXPECT_GT(none.chance, 0.0);
}

TEST(LevelJudgesTest, RenumberedLevelIsTheSameBoardUnderTheSameRules) {
    // A warp pair 1-2, named by node numbers outside the matrix, leads from a line to a triangle.
    const LevelModel level = TestLevel(5)
                                 .Plain(0, 1)
                                 .Plain(2, 3)
                                 .Plain(3, 4)
                                 .Plain(4, 2)
                                 .Type(1, NODE_TYPE::YELLOW)
                                 .Type(2, NODE_TYPE::YELLOW)
                                 .Edge(1, 2, 5, 5)
                                 .EdgeCount(4)
                                 .Read();
    const LevelModel renumbered = Renumbered(level, {4, 2, 0, 1, 3});
    EXPECT_TRUE(SameGraph(level, renumbered));
    EXPECT_EQ(renumbered.warp1 + renumbered.warp2, 2);  // nodes 2 and 0
    SolverOptions options;
    options.solutionCap = 100;
    const std::size_t solutions = Solver(level, options).Solve().solutions;
    EXPECT_GT(solutions, 0u);
    EXPECT_EQ(Solver(renumbered, options).Solve().solutions, solutions);
    EXPECT_GE(SolverEffort(level), 1.0);
}

TEST(LevelJudgesTest, RankCorrelationWithTies) {
    EXPECT_DOUBLE_EQ(RankCorrelationWithIndex({1, 2, 3, 4}), 1.0);
    EXPECT_DOUBLE_EQ(RankCorrelationWithIndex({4, 3, 2, 1}), -1.0);
    EXPECT_NEAR(RankCorrelationWithIndex({1, 1, 2, 3}), 0.9487, 1e-4);
}

// Levels whose three measures all equal `figure`.
std::vector<Difficulty> Agreeing(const std::vector<double>& figures) {
    std::vector<Difficulty> out;
    for (double f : figures) {
        Difficulty d;
        d.player.difficulty = d.solverEffort = d.figure = f;
        d.uninformed.chance = 1.0 / f;
        out.push_back(d);
    }
    return out;
}

TEST(LevelJudgesTest, RampReportsOrderDropsAndTheLastTen) {
    std::vector<double> rising;
    for (int i = 1; i <= 20; ++i) rising.push_back(i);
    const std::vector<bool> none(20, false);
    RampReport r = CheckRamp(Agreeing(rising), none);
    EXPECT_DOUBLE_EQ(r.rankCorrelation, 1.0);
    for (double c : r.measureCorrelation) EXPECT_DOUBLE_EQ(c, 1.0);
    EXPECT_TRUE(r.easyDrops.empty());
    EXPECT_TRUE(r.lastTenHardest);
    EXPECT_TRUE(RampShortfalls(r, 1).empty());

    std::vector<double> dropped = rising;
    dropped[14] = 4.0;  // level 15 under half of level 10
    r = CheckRamp(Agreeing(dropped), none);
    EXPECT_EQ(r.easyDrops, std::vector<int>{15});
    EXPECT_FALSE(r.lastTenHardest);
    EXPECT_EQ(RampShortfalls(r, 2), std::vector<std::string>{"world 2: the last ten levels are not its hardest"});
    std::vector<bool> pinned = none;
    pinned[14] = true;
    EXPECT_TRUE(CheckRamp(Agreeing(dropped), pinned).easyDrops.empty());
}

TEST(LevelJudgesTest, RampNamesTheMeasureThatDisagreesWithTheOrder) {
    std::vector<double> rising;
    for (int i = 1; i <= 20; ++i) rising.push_back(i);
    std::vector<Difficulty> levels = Agreeing(rising);
    // The solver finds the first half of the world as hard as the second: the figure still rises.
    for (std::size_t i = 0; i < 10; ++i) std::swap(levels[i].solverEffort, levels[i + 10].solverEffort);
    const RampReport r = CheckRamp(levels, std::vector<bool>(20, false));
    EXPECT_DOUBLE_EQ(r.measureCorrelation[0], 1.0);
    EXPECT_LT(r.measureCorrelation[2], 0.85);
    const std::vector<std::string> shortfalls = RampShortfalls(r, 3);
    ASSERT_EQ(shortfalls.size(), 1u);
    EXPECT_NE(shortfalls[0].find("world 3: the solver effort rises with rank correlation"), std::string::npos)
        << shortfalls[0];
}

}  // namespace
}  // namespace ryn::levelgen
