// Board rules: play area, node spacing, line clearance, overlapping lines, signs in view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestLevel.h"
#include "levelgen/GeometryCheck.h"
#include "levelgen/SegmentGeometry.h"

namespace ryn::levelgen {
namespace {

using test::TestLevel;

// Three nodes in a wide triangle, joined by 0-1 and 1-2; node 2 is moved by each case.
TestLevel Board(int x2, int y2) {
    return TestLevel(3).At(0, 200, 500).At(1, 800, 500).At(2, x2, y2).Plain(0, 1).Plain(1, 2).EdgeCount(2);
}

// Limits are tested from both sides with boards one unit apart, so a shifted bound or a swapped <
// and <= shows up. CheckGeometry gives at most one reason, so a board meant to fail should break a
// single rule; otherwise the text may name another one.
TEST(GeometryCheckTest, JudgesEachBoardRule) {
    struct Case {
        std::string name;
        TestLevel level;
        std::string broken;  // part of the reason, empty when the board is sound
    };
    const std::vector<Case> cases{
        {"sound board", Board(500, 1200), ""},
        {"corner of the play area", Board(980, 1500), ""},
        {"right of the play area", Board(990, 1200), "outside the play area"},
        {"below the play area", TestLevel(2).At(0, 500, 370).At(1, 500, 900).Plain(0, 1), "outside the play area"},
        {"node discs 60 apart", Board(800, 680), ""},
        {"node discs 59 apart", Board(800, 679), "closer than 180"},
        {"line 60 from a node", TestLevel(3).At(0, 200, 500).At(1, 800, 500).At(2, 500, 560).Plain(0, 1), ""},
        {"line 59 from a node", TestLevel(3).At(0, 200, 500).At(1, 800, 500).At(2, 500, 559).Plain(0, 1),
         "passes within 60 of node 2"},
        {"line through a node", TestLevel(3).At(0, 200, 500).At(1, 800, 500).At(2, 500, 500).Plain(0, 1),
         "passes within 60"},
        {"crossing lines",
         TestLevel(4).At(0, 200, 500).At(1, 800, 1100).At(2, 200, 1100).At(3, 800, 500).Plain(0, 1).Plain(2, 3), ""},
        {"warp link past a node: not drawn",
         TestLevel(3)
             .At(0, 200, 500)
             .At(1, 800, 500)
             .At(2, 500, 500)
             .Type(0, NODE_TYPE::YELLOW)
             .Type(1, NODE_TYPE::YELLOW)
             .Edge(0, 1, 5, 5),
         ""},
        {"orange line past a node: drawn",
         TestLevel(3).At(0, 200, 500).At(1, 800, 500).At(2, 500, 520).Edge(0, 1, 8, 8), "passes within 60"},
        {"one-way line 250 long", TestLevel(2).At(0, 300, 800).At(1, 550, 800).Edge(0, 1, 1, 0), ""},
        {"one-way line 249 long", TestLevel(2).At(0, 300, 800).At(1, 549, 800).Edge(0, 1, 1, 0),
         "arrow of line 0-1 is 249 long"},
        {"double line 200 long: no sign", TestLevel(2).At(0, 300, 800).At(1, 500, 800).Edge(0, 1, 2, 2), ""},
        {"green arrow 250 long: under the tail's disc",
         TestLevel(2).At(0, 300, 800).At(1, 550, 800).Type(0, NODE_TYPE::GREEN).Edge(0, 1, 7, 0),
         "green arrow of line 0-1 lies under node 0"},
        {"green arrow 270 long",
         TestLevel(2).At(0, 300, 800).At(1, 570, 800).Type(0, NODE_TYPE::GREEN).Edge(0, 1, 7, 0), ""},
        {"purple line 240 long",
         TestLevel(2).At(0, 300, 800).At(1, 540, 800).Type(0, NODE_TYPE::PURPLE).Edge(0, 1, 11, 11),
         "purple line of line 0-1"},
        {"magenta closed line 200 long",
         TestLevel(3)
             .At(0, 300, 800)
             .At(1, 600, 800)
             .At(2, 300, 1000)
             .Type(0, NODE_TYPE::MAGENTA)
             .Edge(0, 1, 3, 1)
             .Edge(0, 2, 4, 0),
         "magenta sign of line 0-2 is 200 long"},
        {"arrow on a line another line crosses",
         TestLevel(4).At(0, 200, 800).At(1, 800, 800).At(2, 400, 500).At(3, 450, 1100).Edge(0, 1, 1, 0).Plain(2, 3),
         "arrow of line 0-1 lies within 30 of line 2-3"},
        {"arrow clear of a crossing line",
         TestLevel(4).At(0, 200, 800).At(1, 800, 800).At(2, 560, 500).At(3, 610, 1100).Edge(0, 1, 1, 0).Plain(2, 3),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No value means the board passed; otherwise the value is the text of the broken rule.
        const std::optional<std::string> reason = CheckGeometry(c.level.Read());
        // A search for an empty string succeeds in any text, so sound boards need their own
        // branch.
        if (c.broken.empty()) {
            // The streamed reason is evaluated only when the expectation fails, and then it holds
            // a value.
            EXPECT_FALSE(reason.has_value()) << *reason;
        } else {
            // This must be an ASSERT because the next line dereferences the reason. A failure here
            // leaves the test, so later cases are not run.
            ASSERT_TRUE(reason.has_value());
            // Matching a part lets the rest of the message change without touching the table.
            EXPECT_NE(reason->find(c.broken), std::string::npos) << *reason;
        }
    }
}

// Overlap on a board always also brings an end node onto the other line, so it is tested on lines.
TEST(GeometryCheckTest, LinesOverlapOnlyAlongAStretch) {
    struct Case {
        std::string name;
        Segment s;
        Segment t;
        bool overlap;
    };
    // Overlap needs a shared length, not just a shared point: segments meeting at (300, 0) or
    // starting together at (0, 0) do not count. Nearly collinear lines do count: 1 apart with x
    // from 200 to 300 in common is an overlap, while 10 apart is not.
    const std::vector<Case> cases{
        {"one inside the other", {{0, 0}, {300, 0}}, {{100, 0}, {200, 0}}, true},
        {"sharing a stretch", {{0, 0}, {300, 0}}, {{200, 1}, {500, 1}}, true},
        {"end to end", {{0, 0}, {300, 0}}, {{300, 0}, {600, 0}}, false},
        {"parallel, apart", {{0, 0}, {300, 0}}, {{0, 10}, {300, 10}}, false},
        {"crossing", {{0, 0}, {300, 300}}, {{0, 300}, {300, 0}}, false},
        {"from one node, different ways", {{0, 0}, {300, 0}}, {{0, 0}, {0, 300}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentsOverlap(c.s, c.t), c.overlap) << c.name;
        // The answer must not depend on which segment comes first, so a test that only asks
        // whether t lies inside s would fail here.
        EXPECT_EQ(SegmentsOverlap(c.t, c.s), c.overlap) << c.name << ", swapped";
    }
}

}  // namespace
}  // namespace ryn::levelgen
