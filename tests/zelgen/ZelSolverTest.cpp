// The exact solver on small boards whose solutions can be counted by hand, the guesswork grade and
// the generator's promises (same seed, same level; what it makes passes the checks).
#include <gtest/gtest.h>

#include <string>

#include "TestBoard.h"
#include "blockrules/ZelLevelReader.h"
#include "zelgen/LevelPlans.h"
#include "zelgen/ZelGenerator.h"
#include "zelgen/ZelGrade.h"
#include "zelgen/ZelSolver.h"
#include "zelgen/ZelVerifier.h"

namespace ryn::zelgen {
namespace {

// Runs small hand-made boards through Solve and GradeLevel, and generated levels through the
// writer, the reader and VerifyLevel. A level is tight when the summed strength of its blocks
// equals the need of the board, which is 3 per cell here; too little and too much both fail.
// VerifyLevel judges the solver's recorded positions as well as the generator's levels, and an
// empty result means no faults.
TEST(ZelSolver, CountsEachArrangementOnce) {
    struct Case {
        const char* name;
        ZelLevel level;
        std::uint64_t solutions;
    };
    // Swapping equal blocks gives no new arrangement. On 1 x 4 the domino can start in column 0, 1
    // or 2 and the two cells fill the rest, so the count is 3 and not 6. On 1 x 3 the 2s and the
    // 1s each put their domino left or right, so 2 x 2 = 4.
    const Case cases[] = {
        {"two equal dominoes on 2 x 2", Board(2, 2, {{Block::STEP3, kDomino}, {Block::STEP3, kDomino}}), 1},
        {"a 2 over a 1, same cells", Board(2, 2, {{Block::STEP2, kSquare}, {Block::STEP1, kSquare}}), 1},
        {"three equal 1s stacked", Board(1, 1, {{Block::STEP1, kCell}, {Block::STEP1, kCell}, {Block::STEP1, kCell}}),
         1},
        {"two equal dominoes on 1 x 4", Board(1, 4, {{Block::STEP3, kDomino}, {Block::STEP3, kDomino}}), 1},
        {"a full domino and two full cells on 1 x 4",
         Board(1, 4, {{Block::STEP3, kDomino}, {Block::STEP3, kCell}, {Block::STEP3, kCell}}), 3},
        {"a 2 layer and a 1 layer on 1 x 3, each split two ways",
         Board(1, 3, {{Block::STEP2, kDomino}, {Block::STEP1, kDomino}, {Block::STEP2, kCell}, {Block::STEP1, kCell}}),
         4},
    };
    for (const Case& c : cases) {
        const SolveResult r = Solve(c.level);
        EXPECT_TRUE(r.tight) << c.name;
        EXPECT_EQ(r.solutions, c.solutions) << c.name;
        EXPECT_EQ(r.solution.size(), c.level.blocks.size()) << c.name;
        // Listing the arrangements must agree with counting them, so a duplicate in the list fails
        // here.
        EXPECT_EQ(Solve(c.level, 1'000, true).arrangements.size(), c.solutions) << c.name;
    }
}

TEST(ZelSolver, NeedsATightLevelAndFindsNoneWhereShapesCannotFit) {
    // Too weak: a domino of 3s gives 6, while 4 cells need 12.
    EXPECT_FALSE(Solve(Board(2, 2, {{Block::STEP3, kDomino}})).tight);
    ZelLevel l = Board(1, 3, {{Block::STEP3, kSquare}});  // strength 12 against a need of 9
    EXPECT_FALSE(Solve(l).tight);
    // Need 6 on a 1 x 2 board with a 2 x 1 domino (vertical): tight but it never fits.
    ZelLevel upright = Board(1, 2, {{Block::STEP3, {{0, 0}, {1, 0}}}});
    // Tightness compares totals only, so it holds even when no placement exists; the zero count
    // reports that.
    const SolveResult r = Solve(upright);
    EXPECT_TRUE(r.tight);
    EXPECT_EQ(r.solutions, 0u);
}

TEST(ZelSolver, RecordedSolutionClearsTheBoard) {
    ZelLevel l = Board(1, 4, {{Block::STEP3, kDomino}, {Block::STEP3, kCell}, {Block::STEP3, kCell}});
    const SolveResult r = Solve(l);
    // Stops the test before the loop indexes the solution; entry i belongs to block i.
    ASSERT_EQ(r.solution.size(), 3u);
    for (std::size_t i = 0; i < l.blocks.size(); ++i) {
        l.blocks[i].fitPositionRow = r.solution[i].row;
        l.blocks[i].fitPositionColumn = r.solution[i].column;
    }
    EXPECT_TRUE(VerifyLevel(10, l).empty());
}

TEST(ZelGrade, MoreGuessworkScoresHigher) {
    const LevelGrade easy = GradeLevel(Board(2, 2, {{Block::STEP3, kSquare}}));
    const LevelGrade hard =
        GradeLevel(Board(1, 4, {{Block::STEP3, kDomino}, {Block::STEP3, kCell}, {Block::STEP3, kCell}}));
    // The square has a single position, so nothing is left to guess and the score is exactly 0.
    EXPECT_DOUBLE_EQ(easy.score, 0.0);
    EXPECT_GT(hard.score, easy.score);
}

TEST(ZelGenerator, SameSeedSameLevelAndEveryLevelPassesTheChecks) {
    for (const int level : {1, 2, 3, 8, 20}) {
        const LevelPlan plan = PlanOf(level);
        int made = 0;
        // A seed may yield nothing, so up to 400 are tried until two levels exist.
        for (int t = 0; t < 400 && made < 2; ++t) {
            const auto a = GenerateLevel(plan.params, TrySeed(level, t));
            if (!a) continue;
            ++made;
            const auto b = GenerateLevel(plan.params, TrySeed(level, t));
            ASSERT_TRUE(b);
            EXPECT_EQ(WriteZelLevel(*a), WriteZelLevel(*b)) << "level " << level << " try " << t;
            const auto faults = VerifyLevel(level, *a);
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(faults.empty()) << "level " << level << " try " << t << ": " << faults.front();
            EXPECT_TRUE(ReadZelLevel(WriteZelLevel(*a)).ok);
        }
        // Without this, a level whose tries all came back empty would pass with nothing checked.
        EXPECT_GT(made, 0) << "level " << level;
    }
}

}  // namespace
}  // namespace ryn::zelgen
