// The solver asked about a stroke in progress, as the play scene asks it: can this stroke still clear?
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "LevelBuilder.h"
#include "linerules/SolutionReplay.h"
#include "linerules/StrokeRules.h"
#include "linesolver/Solver.h"

namespace ryn {
namespace {

// 0 - 1 - 2 - 3 in a row: only a stroke from an end clears it.
LevelModel Row() {
    return test::LevelBuilder(4).Edge(0, 1, 1, 1).Edge(1, 2, 1, 1).Edge(2, 3, 1, 1).EdgeCount(3).Read();
}

StrokeState Played(const LevelModel& level, const std::vector<std::int32_t>& nodes) {
    StrokeRules rules(level);
    rules.StartStroke(nodes.front());
    for (std::size_t i = 1; i < nodes.size(); ++i) EXPECT_TRUE(rules.CheckAndAdjust(nodes[i]).accepted);
    return rules.State();
}

TEST(SolveFromStrokeTest, TellsAStrokeThatCanStillClearFromADeadEnd) {
    const LevelModel level = Row();
    struct Case {
        std::vector<std::int32_t> stroke;
        bool canClear;
    };
    for (const Case& c :
         {Case{{0}, true}, Case{{0, 1}, true}, Case{{1}, false}, Case{{1, 2}, false}, Case{{2, 3}, false}}) {
        SCOPED_TRACE(::testing::PrintToString(c.stroke));
        const SolveResult r = Solver(level, {}).SolveFrom(Played(level, c.stroke));
        EXPECT_EQ(r.solved, c.canClear);
        EXPECT_FALSE(r.exhausted);
        if (r.solved) {
            // The solution is the whole stroke, the part already drawn included.
            EXPECT_TRUE(std::equal(c.stroke.begin(), c.stroke.end(), r.solution.begin()));
            EXPECT_TRUE(ReplaySolution(level, r.solution).cleared);
        }
    }
}

TEST(SolveFromStrokeTest, NoStrokeSearchesEveryStartAndAClearedStrokeIsItsOwnSolution) {
    const LevelModel level = Row();
    EXPECT_EQ(Solver(level, {true, 100, 1'000'000}).SolveFrom(StrokeRules(level).State()).solutions, 2u);
    const SolveResult done = Solver(level, {}).SolveFrom(Played(level, {3, 2, 1, 0}));
    EXPECT_TRUE(done.solved);
    EXPECT_EQ(done.solution, (std::vector<std::int32_t>{3, 2, 1, 0}));
}

TEST(SolveFromStrokeTest, ACancelledSearchStopsAndSaysItsAnswerIsPartial) {
    const LevelModel level = Row();
    const std::atomic<bool> cancel{true};
    const SolveResult r = Solver(level, {true, 1, 1'000'000, &cancel}).SolveFrom(Played(level, {0}));
    EXPECT_FALSE(r.solved);
    EXPECT_TRUE(r.exhausted);
}

}  // namespace
}  // namespace ryn
