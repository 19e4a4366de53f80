// The block levels' difficulty measures and the ramp they must climb: random placements against an
// exact count on boards small enough to walk every move, the player model's order and its seed,
// and the faults the ramp check names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestBoard.h"
#include "blockrules/BlockRules.h"
#include "zelgen/BlockPlayers.h"
#include "zelgen/LevelPlans.h"
#include "zelgen/RandomPlacements.h"
#include "zelgen/ZelSolver.h"
#include "zelgen/ZelVerifier.h"

namespace ryn::zelgen {
namespace {

// The clear chance of uniform random placements, every move of every block followed.
class ExactChance final {
public:
    // Works on its own copies of the values and blocks but keeps a reference to the level, which
    // must outlive this object.
    explicit ExactChance(const ZelLevel& level)
        : level_(level),
          map_(level.values),
          blocks_(level.blocks),
          rules_(map_, level.shape, level.rect, blocks_),
          down_(level.blocks.size(), false) {}

    // Returns the mean chance over every move open now, each followed to its end by recursion. A
    // position with no move left counts 1 if the board is clear and 0 if it is stuck. The map and
    // down_ are the same on return as on entry.
    double From() {
        std::vector<std::pair<int, Placement>> moves;
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            // A block already laid offers no moves, so it is never moved again and the recursion
            // goes at most one level deeper per block.
            for (int row = 0; row < kZelRows && !down_[b]; ++row) {
                for (int column = 0; column < kZelColumns; ++column) {
                    // The rules also know cells outside the board, such as those where blocks
                    // start, so OnBoard keeps the count to placements that lie wholly on it.
                    if (OnBoard(blocks_[b], row, column) &&
                        rules_.CheckMoveAvailable(static_cast<int>(b), row, column)) {
                        moves.push_back({static_cast<int>(b), {row, column}});
                    }
                }
            }
        }
        if (moves.empty()) return rules_.isClear() ? 1.0 : 0.0;
        double sum = 0.0;
        for (const auto& [b, at] : moves) {
            // The strength is added, the rest is followed, then the strength is taken off again,
            // so the next move in the list starts from the same map. Deeper calls move only blocks
            // that are not down, so block b is still at this place when it is subtracted.
            rules_.Offer(b, at.row, at.column);
            rules_.AddRGBtoMap(b);
            down_[static_cast<std::size_t>(b)] = true;
            sum += From();
            down_[static_cast<std::size_t>(b)] = false;
            rules_.SubRGBfromMap(b);
        }
        // Every pair of block and place weighs the same, so a block with more places to go is more
        // likely to be the next one laid.
        return sum / static_cast<double>(moves.size());
    }

private:
    bool OnBoard(const BlockData& block, int row, int column) const {
        for (const SingleBlockData& c : block.singleBlockList) {
            // The grid test must come first, as it keeps the shape lookup within its bounds.
            if (!InZelGrid(row + c.rowId, column + c.columnId) || level_.shape[row + c.rowId][column + c.columnId] != 1)
                return false;
        }
        return true;
    }

    const ZelLevel& level_;
    ZelGrid map_;
    std::vector<BlockData> blocks_;
    // Built from map_ and blocks_, so it must stay declared after them: members are initialized in
    // declaration order.
    BlockRules rules_;
    std::vector<bool> down_;
};

TEST(ZelMeasures, RandomPlacementsClearAsOftenAsEveryMoveFollowedSays) {
    struct Case {
        const char* name;
        ZelLevel level;
    };
    // In the first case there are 11 first moves. The 3 domino moves always lead to a clear, and
    // the 8 cell moves do so with a mean chance of 13/20, so the exact chance is 3/11 + 8/11 *
    // 13/20 = 41/55, about 0.745.
    const Case cases[] = {
        {"a full domino and two full cells on 1 x 4",
         Board(1, 4, {{Block::STEP3, kDomino}, {Block::STEP3, kCell}, {Block::STEP3, kCell}})},
        {"a 2 square over two 1 dominoes",
         Board(2, 2, {{Block::STEP2, kSquare}, {Block::STEP1, kDomino}, {Block::STEP1, kDomino}})},
        {"2 and 1 layers on 1 x 3, each split two ways",
         Board(1, 3, {{Block::STEP2, kDomino}, {Block::STEP1, kDomino}, {Block::STEP2, kCell}, {Block::STEP1, kCell}})},
        {"a full domino and a full square on 2 x 3",
         Board(2, 3, {{Block::STEP3, {{0, 0}, {1, 0}}}, {Block::STEP3, kSquare}})},
    };
    for (const Case& c : cases) {
        const double exact = ExactChance(c.level).From();
        ASSERT_GT(exact, 0.0) << c.name;
        ASSERT_LT(exact, 1.0) << c.name;
        // The measure is an estimate from random placements, so it may differ from the exact
        // chance by a tenth of it.
        EXPECT_NEAR(RandomPlacementsClear(c.level), exact, 0.1 * exact) << c.name << ", exactly " << exact;
    }
    // With a single place to go, or none, chance plays no part and the results must be exactly 1
    // and 0.
    EXPECT_DOUBLE_EQ(RandomPlacementsClear(Board(2, 2, {{Block::STEP3, kSquare}})), 1.0);
    EXPECT_DOUBLE_EQ(RandomPlacementsClear(Board(1, 2, {{Block::STEP3, {{0, 0}, {1, 0}}}})), 0.0);  // never fits
}

TEST(ZelMeasures, PlayersNeedMoreTriesWhereMorePlacementsGoWrongAndGradeTheSameEachTime) {
    const BlockPlayerGrade one = GradeForBlockPlayers(Board(2, 2, {{Block::STEP3, kSquare}}));
    EXPECT_NEAR(one.difficulty, 1.0, 0.05);
    // Two full dominoes, two full cells and a 2 over a 1 domino on 2 x 4: many placements go wrong.
    const ZelLevel many = Board(2, 4,
                                {{Block::STEP3, kDomino},
                                 {Block::STEP3, kCell},
                                 {Block::STEP3, kCell},
                                 {Block::STEP2, kDomino},
                                 {Block::STEP1, kDomino},
                                 {Block::STEP3, kDomino}});
    const BlockPlayerGrade hard = GradeForBlockPlayers(many);
    EXPECT_GT(hard.difficulty, 1.2);
    // Compared for equality, not nearness: the same level must get the same grade on every call.
    EXPECT_EQ(GradeForBlockPlayers(many).difficulty, hard.difficulty);
    EXPECT_EQ(RandomPlacementsClear(many), RandomPlacementsClear(many));
}

LevelGrade Graded(double figure, double randomChance) {
    LevelGrade g;
    g.figure = figure;
    g.randomChance = randomChance;
    g.score = figure;
    return g;
}

TEST(ZelMeasures, RampNamesEveryLevelThatBreaksTheClimb) {
    std::vector<LevelGrade> climbing;
    // Each level's difficulty is its own number, so the list climbs by one at each step and every
    // case below breaks it in one place.
    for (int n = 1; n <= kLevelCount; ++n) climbing.push_back(Graded(n, n <= kTeachingLevels ? 0.5 : 1e-4));
    EXPECT_TRUE(VerifyRamp(climbing).empty());
    struct Case {
        const char* name;
        int level;
        LevelGrade grade;
        std::string fault;
    };
    const Case cases[] = {
        {"a drop after the teaching levels", 8, Graded(6.5, 1e-4), "level 8: difficulty 6.5"},
        {"a teaching level may be easier than the one before", 3, Graded(1.5, 0.5), ""},
        {"a teaching level every placement clears", 2, Graded(2, 1.0), ""},
        {"random placements clearing too often", 4, Graded(4, 2e-3), "level 4: random placements clear it"},
        {"a level harder than level 20", 19, Graded(19, 1e-4), ""},
    };
    for (const Case& c : cases) {
        std::vector<LevelGrade> grades = climbing;
        // Levels count from 1, the list from 0. Level 8 at 6.5, for example, falls below level 7
        // at 7.
        grades[static_cast<std::size_t>(c.level - 1)] = c.grade;
        const std::vector<std::string> faults = VerifyRamp(grades);
        if (c.fault.empty()) {
            // gtest builds the message only when the check fails, so front() is not reached on an
            // empty list.
            EXPECT_TRUE(faults.empty()) << c.name << ": " << faults.front();
        } else {
            ASSERT_EQ(faults.size(), 1u) << c.name;
            // rfind from position 0 is a test for the start of the text; what follows the expected
            // words is left open.
            EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << c.name << ": " << faults[0];
        }
    }
    std::vector<LevelGrade> topped = climbing;
    topped.back() = Graded(19, 1e-4);
    // Index 18 is level 19. It still climbs from level 18 at 18, but level 20 at 19 now lies below
    // it, which gives two faults; only the second one's text is checked.
    topped[18] = Graded(19.5, 1e-4);
    const std::vector<std::string> faults = VerifyRamp(topped);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[1], "level 19 is harder than level 20");
}

}  // namespace
}  // namespace ryn::zelgen
