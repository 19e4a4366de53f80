// Which cells become edge lines: every kind of edge pair is drawn exactly once, from the right cell,
// in the right colour, with an arrow only on one-way edges and two strokes only on double ones; and
// the stroke segment colours.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "linerules/BoardStyle.h"

namespace ryn {
namespace {

struct PairCase {
    const char* name;
    int ab, ba;  // cells [a][b] and [b][a] of an edge from a to b
    bool drawn;
    bool fromForward;  // drawn from [a][b] whatever the order; else from the cell below the diagonal
    int color, colorBlack, colorBlind;
    bool arrow;
    bool doubled;
};

// Test listings show the case by its name.
inline void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class EdgePair : public testing::TestWithParam<PairCase> {};

// Draws the pair with a < b and with a > b, as the board scan meets it, and collects the lines.
TEST_P(EdgePair, IsDrawnOnceFromTheRightCell) {
    const PairCase& c = GetParam();
    for (const auto& [a, b] : {std::pair{2, 5}, std::pair{5, 2}}) {
        SCOPED_TRACE(testing::Message() << "edge from " << a << " to " << b);
        for (const auto& [look, expected] :
             {std::pair{BoardLook{false, false}, c.color}, std::pair{BoardLook{true, false}, c.colorBlack},
              std::pair{BoardLook{false, true}, c.colorBlind}}) {
            const std::optional<EdgeLine> forward = EdgeLineOf(c.ab, c.ba, a, b, look);
            const std::optional<EdgeLine> backward = EdgeLineOf(c.ba, c.ab, b, a, look);
            EXPECT_EQ(forward.has_value() + backward.has_value(), c.drawn ? 1 : 0);
            if (!c.drawn) continue;
            const bool fromAB = forward.has_value();
            EXPECT_EQ(fromAB, c.fromForward || a > b) << "drawn from the wrong cell";
            const EdgeLine line = fromAB ? *forward : *backward;
            EXPECT_EQ(line.colorIndex, expected);
            EXPECT_EQ(line.arrow, c.arrow);
            EXPECT_EQ(line.doubled, c.doubled);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, EdgePair,
                         testing::Values(PairCase{"PlainBothWays", 1, 1, true, false, 0, 9, 0, false, false},
                                         PairCase{"PlainOneWay", 1, 0, true, true, 0, 9, 0, true, false},
                                         PairCase{"DoubleBothWays", 2, 2, true, false, 1, 10, 1, false, true},
                                         PairCase{"DoubleOneWay", 2, 0, true, true, 1, 10, 1, true, true},
                                         PairCase{"MagentaOpen", 3, 1, true, true, 4, 4, 4, false, false},
                                         PairCase{"MagentaClosed", 4, 0, true, true, 4, 4, 4, false, false},
                                         PairCase{"GreenArrow", 7, 0, true, true, 3, 3, 8, false, false},
                                         PairCase{"Orange", 8, 8, true, false, 2, 2, 2, false, false},
                                         PairCase{"WarpLink", 5, 5, false, false, 0, 0, 0, false, false},
                                         PairCase{"MadeWarpLink", 6, 6, false, false, 0, 0, 0, false, false},
                                         PairCase{"Purple", 13, 13, false, false, 0, 0, 0, false, false},
                                         PairCase{"OpenPurple", 10, 10, false, false, 0, 0, 0, false, false}),
                         [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

TEST(EdgePair, OrangeStoredOnlyAboveTheDiagonalIsNotDrawn) {
    EXPECT_FALSE(EdgeLineOf(8, 0, 2, 5, {}));
    EXPECT_FALSE(EdgeLineOf(0, 8, 5, 2, {}));
}

TEST(SegmentColor, ByKindThemeAndColourBlindMode) {
    struct Row {
        SegmentKind kind;
        BoardLook look;
        int index;
    };
    for (const Row& row : std::vector<Row>{{SegmentKind::Stroke, {false, false}, 7},
                                           {SegmentKind::Stroke, {true, false}, 11},
                                           {SegmentKind::Stroke, {true, true}, 6},
                                           {SegmentKind::DoubleKept, {false, true}, 0},
                                           {SegmentKind::DoubleKept, {true, false}, 9},
                                           {SegmentKind::Orange, {true, true}, 2}}) {
        EXPECT_EQ(SegmentColorIndex(row.kind, row.look), row.index)
            << static_cast<int>(row.kind) << " black " << row.look.black << " blind " << row.look.colourBlind;
    }
}

}  // namespace
}  // namespace ryn
