// The live board checks name the rule each small board breaks and the items to mark (a board that
// breaks one rule may break others with it: lines lying on each other pass through a node).
#include <gtest/gtest.h>

#include <functional>

#include "leveledit/BoardProblems.h"
#include "leveledit/EditSession.h"

namespace ryn::leveledit {
namespace {

// Builds small boards through EditSession and runs FindProblems on the resulting level. Each row
// holds a function that edits an empty session, the one problem kind to look for, and the node and
// line numbers it must name. Problems of other kinds are filtered out before the comparison. The
// last test builds a board that must give no problem at all.
struct ProblemCase {
    const char* name;
    std::function<void(EditSession&)> build;
    ProblemKind kind;
    std::vector<int> nodes;
    std::vector<std::pair<int, int>> lines;
};

// The two new nodes are the last in the list, so numNode - 2 and numNode - 1 are their indices
// even when the session already holds others.
void Pair(EditSession& s, int ax, int ay, int bx, int by, LineKind kind) {
    s.PlaceNode(ax, ay);
    s.PlaceNode(bx, by);
    s.AddLine(s.Level().numNode - 2, s.Level().numNode - 1, kind);
}

TEST(BoardProblems, EachRuleNamesItsItems) {
    const ProblemCase cases[] = {
        {"outside", [](EditSession& s) { s.PlaceNode(50, 900); }, ProblemKind::NodeOutside, {0}, {}},
        {"too close",
         [](EditSession& s) { Pair(s, 300, 900, 450, 900, LineKind::Plain); },
         ProblemKind::NodesTooClose,
         {0, 1},
         {}},
        {"through a node",
         [](EditSession& s) {
             Pair(s, 200, 900, 800, 900, LineKind::Plain);
             // This node lies 30 below the line at y 900 and between its ends.
             s.PlaceNode(500, 930);
         },
         ProblemKind::LineThroughNode,
         {2},
         {{0, 1}}},
        {"overlap",
         [](EditSession& s) {
             Pair(s, 200, 900, 600, 900, LineKind::Plain);
             s.PlaceNode(900, 900);
             s.AddLine(0, 2, LineKind::Plain);
         },
         ProblemKind::LinesOverlap,
         {},
         {{0, 1}, {0, 2}}},
        {"short sign",
         [](EditSession& s) { Pair(s, 300, 900, 500, 900, LineKind::OneWay); },
         ProblemKind::SignTooShort,
         {},
         {{0, 1}}},
        {"sign near a line",
         [](EditSession& s) {
             Pair(s, 200, 900, 900, 900, LineKind::OneWay);
             // This line crosses the one-way line at x 460, 90 short of its middle at 550.
             Pair(s, 460, 600, 460, 1300, LineKind::Plain);
         },
         ProblemKind::SignNearLine,
         {},
         {{0, 1}, {2, 3}}},
        {"magenta alone",
         [](EditSession& s) { Pair(s, 200, 900, 800, 900, LineKind::Magenta); },
         ProblemKind::MagentaUnpaired,
         {0},
         {}},
        {"too many",
         [](EditSession& s) {
             // The inclusive bound places one node more than the limit. They stand five to a row
             // and 200 apart: i = 7 lands at 500, 600.
             for (int i = 0; i <= kShippedNodeLimit; ++i) s.PlaceNode(100 + 200 * (i % 5), 400 + 200 * (i / 5));
         },
         ProblemKind::TooManyNodes,
         {},
         {}},
    };
    for (const ProblemCase& c : cases) {
        EditSession s;
        c.build(s);
        std::vector<Problem> problems = FindProblems(s.Level());
        std::erase_if(problems, [&](const Problem& p) { return p.kind != c.kind; });
        // The size has to hold before problems[0] is read, so a failure here stops the test.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_EQ(problems[0].nodes, c.nodes) << c.name;
        // The loop below indexes both lists by c.lines.size(), so unequal sizes must stop the test
        // first.
        ASSERT_EQ(problems[0].lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(problems[0].lines[i].a, c.lines[i].first) << c.name;
            EXPECT_EQ(problems[0].lines[i].b, c.lines[i].second) << c.name;
        }
    }
}

TEST(BoardProblems, ASoundBoardHasNone) {
    EditSession s;
    Pair(s, 200, 500, 800, 500, LineKind::OneWay);
    s.PlaceNode(500, 1200);
    s.AddLine(1, 2, LineKind::GreenArrow);
    s.AddLine(2, 0, LineKind::Purple);
    EXPECT_TRUE(FindProblems(s.Level()).empty());
}

}  // namespace
}  // namespace ryn::leveledit
