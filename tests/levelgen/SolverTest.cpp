// The solver on small hand-made levels, one per kind of element: does it find what can be solved,
// refuse what cannot, count solutions, and does its pruning never lose a solution plain search finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestLevel.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/OfferedCrossings.h"
#include "levelgen/SeededRandom.h"
#include "linerules/SolutionReplay.h"
#include "linesolver/Solver.h"

namespace ryn::levelgen {
namespace {

using test::TestLevel;

struct SolverCase {
    std::string name;
    TestLevel level;
    bool solvable;
    std::size_t solutions;  // all clearing strokes (the levels are small enough to count them)
};

TestLevel Triangle() { return TestLevel(3).Plain(0, 1).Plain(1, 2).Plain(2, 0).EdgeCount(3); }

// Plain, double, one-way, orange and warp-pair boards.
std::vector<SolverCase> PlainCases() {
    return {
        {"triangle", Triangle(), true, 6},
        {"star with four odd nodes", TestLevel(4).Plain(0, 1).Plain(0, 2).Plain(0, 3).EdgeCount(3), false, 0},
        {"double line crossed there and back", TestLevel(2).Edge(0, 1, 2, 2).EdgeCount(2), true, 2},
        {"one-way ring", TestLevel(3).Edge(0, 1, 1, 0).Edge(1, 2, 1, 0).Edge(2, 0, 1, 0).EdgeCount(3), true, 3},
        {"one-way lines that meet head on",
         TestLevel(3).Edge(0, 1, 1, 0).Edge(1, 2, 1, 0).Edge(0, 2, 1, 0).EdgeCount(3), false, 0},
        {"orange line joining two plain ones", TestLevel(4).Plain(0, 1).Edge(1, 2, 8, 8).Plain(2, 3).EdgeCount(2), true,
         2},
        // The stroke may wander round the orange triangle before leaving it, never repeating a state.
        {"orange triangle between two plain lines",
         TestLevel(5).Plain(0, 1).Edge(1, 2, 8, 8).Edge(2, 3, 8, 8).Edge(3, 1, 8, 8).Plain(3, 4).EdgeCount(2), true, 4},
        {"two plain lines apart", TestLevel(4).Plain(0, 1).Plain(2, 3).EdgeCount(2), false, 0},
        {"warp pair carrying the stroke across",
         TestLevel(6)
             .Type(1, NODE_TYPE::YELLOW)
             .Type(4, NODE_TYPE::YELLOW)
             .Edge(1, 4, 5, 5)
             .Plain(0, 1)
             .Plain(4, 5)
             .EdgeCount(2),
         true, 2},
        {"warp pair carrying the stroke away from its lines",
         TestLevel(6)
             .Type(1, NODE_TYPE::YELLOW)
             .Type(4, NODE_TYPE::YELLOW)
             .Edge(1, 4, 5, 5)
             .Plain(0, 1)
             .Plain(1, 2)
             .EdgeCount(2),
         false, 0},
    };
}

// Boards with the mechanics that change lines on arrival.
std::vector<SolverCase> ArrivalCases() {
    return {
        // Arriving at the green tail turns the arrow against the stroke: only 0 1 2 0 clears.
        {"green arrow", TestLevel(3).Type(0, NODE_TYPE::GREEN).Edge(0, 1, 7, 0).Plain(1, 2).Plain(2, 0).EdgeCount(3),
         true, 1},
        // Leaving the magenta node by its open line, or coming in by it last: 0 1 3 2 and 2 3 1 0.
        {"magenta node",
         TestLevel(4)
             .Type(0, NODE_TYPE::MAGENTA)
             .Edge(0, 1, 3, 1)
             .Edge(0, 2, 4, 0)
             .Plain(1, 3)
             .Plain(2, 3)
             .EdgeCount(3),
         true, 2},
        {"magenta node asked for both its lines",
         TestLevel(4)
             .Type(0, NODE_TYPE::MAGENTA)
             .Edge(0, 1, 3, 1)
             .Edge(0, 2, 4, 0)
             .Plain(1, 3)
             .Plain(2, 3)
             .EdgeCount(4),
         false, 0},
        {"purple line opened by one arrival",
         TestLevel(4).Type(0, NODE_TYPE::PURPLE).Edge(0, 1, 11, 11).Plain(0, 2).Plain(2, 3).Plain(3, 0).EdgeCount(4),
         true, 2},
        {"purple line needing two arrivals the board cannot give",
         TestLevel(4).Type(0, NODE_TYPE::PURPLE).Edge(0, 1, 12, 12).Plain(0, 2).Plain(2, 3).Plain(3, 0).EdgeCount(4),
         false, 0},
        {"warp maker bridging two parts", TestLevel(4).Type(0, NODE_TYPE::SILVER).Plain(0, 1).Plain(2, 3).EdgeCount(2),
         true, 2},
        {"warp maker with no ordinary node to reach",
         TestLevel(4)
             .Type(0, NODE_TYPE::SILVER)
             .Type(2, NODE_TYPE::YELLOW)
             .Type(3, NODE_TYPE::YELLOW)
             .Plain(0, 1)
             .Plain(2, 3)
             .EdgeCount(2),
         false, 0},
    };
}

std::vector<SolverCase> Cases() {
    std::vector<SolverCase> cases = PlainCases();
    for (SolverCase& c : ArrivalCases()) cases.push_back(std::move(c));
    return cases;
}

LevelModel CaseLevel(const std::string& name) {
    for (const SolverCase& c : Cases()) {
        if (c.name == name) return c.level.Read();
    }
    ADD_FAILURE() << "no case " << name;
    return {};
}

TEST(SolverTest, SolvesOrRefusesEachElementAndCountsItsSolutions) {
    for (const SolverCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const LevelModel level = c.level.Read();
        for (bool pruning : {true, false}) {
            SCOPED_TRACE(pruning ? "pruned" : "plain");
            const SolveResult found = Solver(level, {pruning, 1, 1'000'000}).Solve();
            EXPECT_EQ(found.solved, c.solvable);
            EXPECT_FALSE(found.exhausted);
            if (found.solved) {
                EXPECT_TRUE(ReplaySolution(level, found.solution).cleared);
            }
            const SolveResult counted = Solver(level, {pruning, 1000, 1'000'000}).Solve();
            EXPECT_EQ(counted.solutions, c.solutions);
        }
    }
}

TEST(SolverTest, GreenArrowSolutionIsTheOneStrokeThatLeavesItsTailFirst) {
    const LevelModel level = CaseLevel("green arrow");
    EXPECT_EQ(Solver(level, {}).Solve().solution, (std::vector<std::int32_t>{0, 1, 2, 0}));
}

TEST(SolverTest, WarpMakerSolutionMarksTheWarpMaking) {
    const SolveResult result = Solver(CaseLevel("warp maker bridging two parts"), {}).Solve();
    ASSERT_TRUE(result.solved);
    EXPECT_EQ(result.solution.size(), 4u);
    EXPECT_GE(result.solution[2], 1000);  // start, step to the maker, warp making, last step
}

TEST(SolverTest, StopsAtTheCapAndAtTheBudget) {
    const LevelModel level = Triangle().Read();
    EXPECT_EQ(Solver(level, {true, 4, 1'000'000}).Solve().solutions, 4u);
    const SolveResult starved = Solver(level, {true, 1, 3}).Solve();
    EXPECT_FALSE(starved.solved);
    EXPECT_TRUE(starved.exhausted);
}

// Generated levels hold every element in combination; on the small ones plain search can still
// count everything, so pruning must agree with it exactly.
TEST(SolverTest, PruningKeepsEverySolutionOnGeneratedLevels) {
    const std::vector<LevelId> ids{{1, 8}, {1, 30}, {1, 55}, {1, 75}, {2, 1},  {2, 4}, {2, 61},
                                   {3, 1}, {4, 1},  {5, 1},  {6, 1},  {2, 20}, {4, 3}, {6, 2}};
    for (LevelId id : ids) {
        SCOPED_TRACE("level " + std::to_string(id.world) + "-" + std::to_string(id.level));
        const std::vector<GeneratedLevel> generated = LevelCandidates(id, 1);
        ASSERT_EQ(generated.size(), 1u);
        const LevelModel& level = generated.front().model;
        const SolveResult plain = Solver(level, {false, 5000, 5'000'000}).Solve();
        if (plain.exhausted) continue;  // too big to count by brute force
        const SolveResult pruned = Solver(level, {true, 5000, 5'000'000}).Solve();
        EXPECT_TRUE(pruned.solved);
        EXPECT_EQ(pruned.solutions, plain.solutions);
        EXPECT_LE(pruned.statesVisited, plain.statesVisited);
    }
}

// A random small board: a few lines of random kinds and each special element now and then.
LevelModel RandomBoard(SeededRandom& rng) {
    const int n = rng.Range(4, 7);
    TestLevel level(n);
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) pairs.emplace_back(a, b);
    }
    const auto pair = [&] {  // a pair not drawn before
        const std::size_t i = rng.Below(static_cast<std::uint32_t>(pairs.size()));
        const auto picked = pairs[i];
        pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(i));
        return picked;
    };
    int special = 0;  // nodes 0, 1, ... carry the special elements, so they never share one
    if (rng.Chance(0.3)) {
        level.Type(special, NODE_TYPE::GREEN).Edge(special, special + 1, 7, 0);
        ++special;
    }
    if (rng.Chance(0.3)) {
        level.Type(special, NODE_TYPE::MAGENTA)
            .Edge(special, (special + 1) % n, 3, 1)
            .Edge(special, (special + 2) % n, 4, 0);
        ++special;
    }
    if (rng.Chance(0.3)) {
        const int counter = rng.Range(0, 2);
        level.Type(special, NODE_TYPE::PURPLE).Edge(special, (special + 3) % n, 10 + counter, 10 + counter);
        ++special;
    }
    if (rng.Chance(0.3)) level.Type(special++, NODE_TYPE::SILVER);
    if (rng.Chance(0.3) && special + 1 < n) {
        level.Type(special, NODE_TYPE::YELLOW).Type(special + 1, NODE_TYPE::YELLOW).Edge(special, special + 1, 5, 5);
    }
    LevelModel probe = level.Read();
    for (int lines = rng.Range(3, 8); lines > 0 && !pairs.empty();) {
        const auto [a, b] = pair();
        if (probe.GetEdge(a, b) != 0 || probe.GetEdge(b, a) != 0) continue;
        static constexpr int kinds[][2] = {{1, 1}, {1, 1}, {2, 2}, {1, 0}, {2, 0}, {8, 8}};
        const auto& k = kinds[rng.Below(6)];
        level.Edge(a, b, k[0], k[1]);
        --lines;
    }
    const LevelModel drawn = level.Read();
    return level.EdgeCount(OfferedCrossings(drawn) - (rng.Chance(0.2) ? 1 : 0)).Read();
}

TEST(SolverTest, PruningFindsAndCountsWhatPlainSearchDoesOnRandomBoards) {
    constexpr std::uint32_t kSeed = 20240611;
    SeededRandom rng(kSeed);
    int solvable = 0;
    int tooBig = 0;  // free orange loops can make plain search endless on a rare board
    int counted = 0;
    int countedOrange = 0;  // orange lines let a stroke come back to a state: counting must not store past that
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", board " + std::to_string(i));
        const LevelModel level = RandomBoard(rng);
        const SolveResult plain = Solver(level, {false, 1, 2'000'000}).Solve();
        if (plain.exhausted) {
            ++tooBig;
            continue;
        }
        const SolveResult pruned = Solver(level, {true, 1, 2'000'000}).Solve();
        EXPECT_EQ(pruned.solved, plain.solved) << WriteLevelText(level);
        solvable += plain.solved ? 1 : 0;
        const SolveResult plainCount = Solver(level, {false, 5000, 2'000'000}).Solve();
        if (plainCount.exhausted) continue;
        EXPECT_EQ(Solver(level, {true, 5000, 2'000'000}).Solve().solutions, plainCount.solutions)
            << WriteLevelText(level);
        counted += 1;
        countedOrange += level.orangeline != -1 ? 1 : 0;
    }
    // The boards must mix both outcomes, or the comparison shows nothing.
    EXPECT_GT(solvable, 40);
    EXPECT_LT(solvable, 360);
    EXPECT_LT(tooBig, 10);
    EXPECT_GT(counted, 300);
    EXPECT_GT(countedOrange, 50);
}

}  // namespace
}  // namespace ryn::levelgen
