// Board rules: play area, node spacing, line clearance, overlapping lines.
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
        {"nodes 150 apart", Board(800, 650), ""},
        {"nodes 149 apart", Board(800, 649), "closer than 150"},
        {"line 60 from a node", TestLevel(3).At(0, 200, 500).At(1, 800, 500).At(2, 500, 560).Plain(0, 1), ""},
        {"line 59 from a node", TestLevel(3).At(0, 200, 500).At(1, 800, 500).At(2, 500, 559).Plain(0, 1), "passes within 60 of node 2"},
        {"line through a node", TestLevel(3).At(0, 200, 500).At(1, 800, 500).At(2, 500, 500).Plain(0, 1), "passes within 60"},
        {"crossing lines", TestLevel(4).At(0, 200, 500).At(1, 800, 1100).At(2, 200, 1100).At(3, 800, 500).Plain(0, 1).Plain(2, 3), ""},
        {"warp link past a node: not drawn",
         TestLevel(3).At(0, 200, 500).At(1, 800, 500).At(2, 500, 500).Type(0, NODE_TYPE::YELLOW).Type(1, NODE_TYPE::YELLOW).Edge(0, 1, 5, 5),
         ""},
        {"orange line past a node: drawn", TestLevel(3).At(0, 200, 500).At(1, 800, 500).At(2, 500, 520).Edge(0, 1, 8, 8), "passes within 60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> reason = CheckGeometry(c.level.Read());
        if (c.broken.empty()) {
            EXPECT_FALSE(reason.has_value()) << *reason;
        } else {
            ASSERT_TRUE(reason.has_value());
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
        EXPECT_EQ(SegmentsOverlap(c.t, c.s), c.overlap) << c.name << ", swapped";
    }
}

}  // namespace
}  // namespace ryn::levelgen
