// The block rules: fitting, the drag clamp, the rectangle overlap (also crossing like a plus sign),
// lifting and dropping with the shadow's sums, and the clear test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockpuzzle/DragArea.h"
#include "blockrules/BlockRules.h"
#include "blockrules/ZelLevel.h"

namespace ryn {
namespace {

// A 2 x 2 board at rows 2-3, columns 0-1 with (2, 0) pre-filled 1, a 1 x 2 STEP2 bar (block 0)
// starting at (10, 0) and a 2 x 2 STEP1 square (block 1) starting at (10, 4).
class SmallBoard : public testing::Test {
protected:
    SmallBoard() {
        for (int r = 2; r <= 3; ++r) shape[r][0] = shape[r][1] = 1;
        map[2][0] = 1;
        blocks.push_back(MakeBlock(0, Block::STEP2, 1, 2, 2, 0, 10, 0, {{0, 0}, {0, 1}}));
        blocks.push_back(MakeBlock(1, Block::STEP1, 2, 2, 2, 0, 10, 4, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
        rules.PlaceAtInitial();
    }

    ZelGrid map{};
    ZelGrid shape{};
    std::vector<BlockData> blocks;
    BlockRules rules{map, shape, CellRect{2, 3, 0, 1}, blocks};
};

TEST_F(SmallBoard, CheckMoveAvailableRefusesAnyCellAboveThreeOrOutsideTheGrid) {
    struct Case {
        int block, row, col;
        bool fits;
    };
    const Case cases[] = {
        {0, 3, 0, true},     // empty cells: 2
        {0, 2, 0, true},     // 1 + 2 = 3
        {1, 2, 0, true},     // STEP1 over the pre-filled 1
        {0, 10, 4, true},    // 1 + 2 on the square
        {0, 10, 3, true},    // half on the square
        {0, 19, 10, true},   // last cells of the grid
        {0, 19, 11, false},  // its second cell past the right edge
        {1, 19, 0, false},   // its second row past the bottom
        {0, -1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules.CheckMoveAvailable(c.block, c.row, c.col), c.fits)
            << c.block << " at " << c.row << "," << c.col;
    }
    map[3][1] = 2;
    EXPECT_FALSE(rules.CheckMoveAvailable(0, 3, 0)) << "2 + 2 exceeds 3";
    EXPECT_TRUE(rules.CheckMoveAvailable(1, 2, 0)) << "2 + 1 is exactly 3";
    map[3][1] = 3;
    EXPECT_FALSE(rules.CheckMoveAvailable(1, 2, 0)) << "a cell full from the file takes nothing";
}

TEST(DragClamp, KeepsTheBlockRectangleInsideTheArea) {
    // Rows 2 to 19 and columns 0 to 11 of 84-unit cells, y downwards negative.
    const DragArea area{0, 1008, -168, -1680};
    struct Case {
        AnchoredCorner in;
        float width, height;
        AnchoredCorner out;
    };
    const Case cases[] = {
        {{100, -300}, 168, 84, {100, -300}},    // inside
        {{-50, -300}, 168, 84, {0, -300}},      // past the left
        {{950, -300}, 168, 84, {840, -300}},    // past the right
        {{100, -100}, 168, 84, {100, -168}},    // into rows 0 and 1
        {{100, -1650}, 168, 84, {100, -1596}},  // past the bottom
        {{-9, -9}, 252, 252, {0, -168}},        // a corner
        {{0, -168}, 1100, 84, {-92, -168}},     // wider than the area ends at right - width
    };
    for (const Case& c : cases) {
        const AnchoredCorner p = ClampToDragArea(c.in, c.width, c.height, area);
        EXPECT_FLOAT_EQ(p.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_FLOAT_EQ(p.y, c.out.y) << c.in.x << "," << c.in.y;
    }
}

// The corner test as first written: true when a corner of either rectangle lies in the other.
bool CornerTest(const CellRect& a, const CellRect& b) {
    const auto inB = [&](int r, int c) { return b.Contains(r, c); };
    const auto inA = [&](int r, int c) { return a.Contains(r, c); };
    return inB(a.row1, a.col1) || inB(a.row1, a.col2) || inB(a.row2, a.col2) || inB(a.row2, a.col1) ||
           inA(b.row1, b.col1) || inA(b.row1, b.col2) || inA(b.row2, b.col2) || inA(b.row2, b.col1);
}

TEST(IsOverlap, TrueRectangleOverlap) {
    struct Case {
        const char* name;
        CellRect a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"same", {2, 3, 2, 3}, {2, 3, 2, 3}, true},
        {"corner inside", {2, 4, 2, 4}, {4, 6, 4, 6}, true},
        {"touching rows", {2, 3, 0, 2}, {3, 5, 1, 1}, true},
        {"one row apart", {2, 3, 0, 2}, {5, 6, 0, 2}, false},
        {"one column apart", {2, 3, 0, 2}, {2, 3, 4, 5}, false},
        {"contained", {2, 9, 2, 9}, {4, 5, 4, 5}, true},
        {"plus sign", {2, 8, 4, 5}, {4, 5, 1, 9}, true},
        {"plus sign swapped", {4, 5, 1, 9}, {2, 8, 4, 5}, true},
        {"side by side in a row", {2, 2, 0, 3}, {2, 2, 4, 6}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(BlockRules::isOverlap(c.a, c.b), c.overlap) << c.name;
}

TEST(IsOverlap, DiffersFromTheCornerTestOnlyForCrossings) {
    int crossings = 0;
    for (int ar1 = 0; ar1 < 5; ++ar1)
        for (int ar2 = ar1; ar2 < 5; ++ar2)
            for (int ac1 = 0; ac1 < 5; ++ac1)
                for (int ac2 = ac1; ac2 < 5; ++ac2)
                    for (int br1 = 0; br1 < 5; ++br1)
                        for (int br2 = br1; br2 < 5; ++br2)
                            for (int bc1 = 0; bc1 < 5; ++bc1)
                                for (int bc2 = bc1; bc2 < 5; ++bc2) {
                                    const CellRect a{ar1, ar2, ac1, ac2}, b{br1, br2, bc1, bc2};
                                    if (BlockRules::isOverlap(a, b) == CornerTest(a, b)) continue;
                                    ++crossings;
                                    // Only a cross: one spans the other's rows, the other its columns.
                                    const bool aTall = ar1 < br1 && br2 < ar2 && bc1 < ac1 && ac2 < bc2;
                                    const bool bTall = br1 < ar1 && ar2 < br2 && ac1 < bc1 && bc2 < ac2;
                                    EXPECT_TRUE(BlockRules::isOverlap(a, b) && (aTall || bTall));
                                }
    EXPECT_GT(crossings, 0);
}

TEST_F(SmallBoard, LiftTakesTheStrengthOutAndNamesTheBlocksUnderneath) {
    ASSERT_TRUE(rules.Offer(0, 10, 4));  // the bar dropped on top of the square
    rules.AddRGBtoMap(0);
    EXPECT_EQ(map[10][4], 3);
    EXPECT_EQ(rules.CellValues(1), (std::vector<int>{3, 3, 1, 1}));

    const LiftReport lift = rules.Lift(0);
    EXPECT_EQ(lift.uncovered, (std::vector<int>{1}));
    EXPECT_EQ(rules.CellValues(1), (std::vector<int>{1, 1, 1, 1}));
    ASSERT_TRUE(rules.Offer(0, 3, 0));
    rules.AddRGBtoMap(0);
    EXPECT_TRUE(rules.Lift(1).uncovered.empty()) << "the bar now lies apart";
}

TEST_F(SmallBoard, ShadowShowsTheSumsAtTheLastFittingPositionOrHides) {
    rules.Lift(0);
    ASSERT_TRUE(rules.Offer(0, 2, 0));
    ShadowReport shadow = rules.ShadowAt(0, 2, 0);
    EXPECT_TRUE(shadow.visible);
    EXPECT_EQ(shadow.sums, (std::vector<int>{3, 2}));

    map[3][0] = 2;  // a refused candidate on the board keeps the last position's sums
    EXPECT_FALSE(rules.Offer(0, 3, 0));
    shadow = rules.ShadowAt(0, 3, 0);
    EXPECT_TRUE(shadow.visible);
    EXPECT_EQ(shadow.sums, (std::vector<int>{3, 2}));

    EXPECT_TRUE(rules.ShadowAt(0, 3, 1).visible) << "one cell on the board is enough";
    EXPECT_FALSE(rules.ShadowAt(0, 12, 6).visible);
}

TEST_F(SmallBoard, DropsClearTheBoardOnlyWhenEveryBoardCellIsThree) {
    rules.Lift(1);
    DropReport drop = rules.Drop(1, 2, 0);
    EXPECT_EQ(drop.values, (std::vector<int>{2, 1, 1, 1}));
    EXPECT_FALSE(drop.cleared);
    rules.Lift(0);
    drop = rules.Drop(0, 3, 0);
    EXPECT_EQ(drop.values, (std::vector<int>{3, 3}));
    EXPECT_FALSE(drop.cleared) << "(2, 1) holds 1";
    map[2][0] = map[2][1] = 3;
    EXPECT_TRUE(rules.isClear());
    map[2][1] = 4;
    EXPECT_FALSE(rules.isClear()) << "exactly 3";
    map[2][1] = 3;
    map[12][0] = 2;
    EXPECT_TRUE(rules.isClear()) << "cells beside the board do not count";
}

TEST_F(SmallBoard, PickedUpAndPutBackGivesTheSameSums) {
    const ZelGrid before = map;
    rules.Lift(1);
    rules.Drop(1, 10, 4);
    EXPECT_EQ(map, before);
}

TEST_F(SmallBoard, ResetPutsTheValuesAndPositionsBack) {
    const ZelGrid initial = map;
    rules.Lift(0);
    rules.Drop(0, 3, 0);
    rules.Reset(initial);
    EXPECT_EQ(map, initial);
    EXPECT_EQ(blocks[0].PositionRow, 10);
    EXPECT_EQ(blocks[0].PositionColumn, 0);
}

}  // namespace
}  // namespace ryn
