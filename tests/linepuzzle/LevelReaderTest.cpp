// The level reader: what a well-formed file gives, and the broken files it refuses whole.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>

#include "LevelBuilder.h"
#include "linerules/LevelReader.h"
#include "linerules/StepEntry.h"

namespace ryn {
namespace {

// Node count, edge count, then type, x and y for each node, then the matrix row by row. Counting
// tokens from 0, the nodes fill 2 to 10 and the cells 11 to 19.
const std::string kTriangleGraph = "3 3 BLUE 540 400 BLUE 240 1000 BLUE 840 1000 0 1 1 1 0 1 1 1 0";

// Both texts go in untouched, because the cases depend on exact spaces and line breaks, above all
// on what follows the last solution entry.
std::string TwoTexts(const std::string& solution, const std::string& graph) {
    return "<level><solution>" + solution + "</solution><graph>" + graph + "</graph></level>";
}

// A 6-node graph text whose cells come from `cells` ("r c code" triples) and node types from `types`.
std::string SixNodes(const std::string& types, std::initializer_list<std::array<int, 3>> cells) {
    // Cells not named by a triple stay 0, meaning no edge. A triple sets one direction only, so a
    // two-way edge needs two of them.
    int m[6][6] = {};
    for (const auto& [r, c, d] : cells) m[r][c] = d;
    std::string text = "6 6";
    std::istringstream typeList(types);
    // Takes one type per node, so `types` must hold six names; a shortfall would leave an empty
    // name and with it a double space, which the reader refuses. All nodes share one position, as
    // these cases look only at types and cells.
    for (int i = 0; i < 6; ++i) {
        std::string t;
        typeList >> t;
        text += " " + t + " 10 20";
    }
    for (auto& row : m) {
        for (int d : row) text += " " + std::to_string(d);
    }
    return text;
}

// One accepted file: the text, the margins to read it with, and the checks to run on the resulting
// model.
struct ReadCase {
    // Also becomes the test's name in GoogleTest, so it must be unique within the suite and made
    // of letters and digits.
    const char* name;
    std::string xml;
    BoardMargins margins;
    std::function<void(const LevelModel&)> check;
};

// Test listings show the case by its name.
inline void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class LevelReaderReads : public testing::TestWithParam<ReadCase> {};

TEST_P(LevelReaderReads, GivesTheModel) {
    const ReadCase& c = GetParam();
    const LevelReadResult result = ReadLevelText(c.xml, c.margins);
    // Stops here on a refusal, so that `check` never runs on a model that was not read and the log
    // shows the reader's reason instead.
    ASSERT_TRUE(result.ok) << result.reason;
    c.check(result.model);
}

using V = std::vector<std::int32_t>;
// With every node BLUE, a special index in the model can only have come from the cells.
const std::string kBlue6 = "BLUE BLUE BLUE BLUE BLUE BLUE";

// Each case isolates one reading rule, with the expected values worked out by hand from its text.
// The solution and the graph are split at single spaces, and the solution's last token is dropped
// unread, which is why most solutions here end in a space.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelReaderReads,
    testing::Values(
        ReadCase{"Triangle",
                 TwoTexts("0 1 2 0 ", kTriangleGraph),
                 {},
                 [](const LevelModel& m) {
                     EXPECT_EQ(m.numNode, 3);
                     EXPECT_EQ(m.numEdge, 3);
                     ASSERT_EQ(m.nodeList.size(), 3u);
                     EXPECT_EQ(m.nodeList[1], (Node{NODE_TYPE::BLUE, 240, 1000}));
                     EXPECT_EQ(m.GetEdge(0, 1), 1);
                     EXPECT_EQ(m.GetEdge(0, 0), 0);
                     // Column 3 lies past the three nodes, and asking for it gives 0, the same as
                     // no edge.
                     EXPECT_EQ(m.GetEdge(2, 3), 0);
                     EXPECT_EQ(m.Solution, (V{0, 1, 2, 0}));
                     // A special index stays -1 when nothing in the level calls for it.
                     EXPECT_EQ(m.warp1, -1);
                     EXPECT_EQ(m.purplesrc, -1);
                     EXPECT_EQ(m.redline, -1);
                 }},
        ReadCase{"SolutionWithoutFinalSpaceLosesItsLastEntry",
                 TwoTexts("0 1 2 0", kTriangleGraph),
                 {},
                 [](const LevelModel& m) {
                     // Without a final space the closing 0 is itself the last token, so it is the
                     // one dropped.
                     EXPECT_EQ(m.Solution, (V{0, 1, 2}));
                 }},
        ReadCase{"LineBreakAfterTheFinalSpaceIsTheUnreadToken",
                 TwoTexts("0 1 2 0 \n", kTriangleGraph),
                 {},
                 [](const LevelModel& m) {
                     // The split gives 0, 1, 2, 0 and a lone line break; the line break is last
                     // and is dropped, so all four entries survive.
                     EXPECT_EQ(m.Solution, (V{0, 1, 2, 0}));
                 }},
        ReadCase{"LineBreakInsteadOfTheFinalSpace",
                 TwoTexts("0 1 2 0\n", kTriangleGraph),
                 {},
                 [](const LevelModel& m) {
                     // The line break sticks to the final 0 instead of forming its own token, so
                     // that entry is lost with it.
                     EXPECT_EQ(m.Solution, (V{0, 1, 2}));
                 }},
        ReadCase{"MarkedSolutionEntriesStayRaw",
                 TwoTexts("0 101 1002 ", kTriangleGraph),
                 {},
                 [](const LevelModel& m) {
                     // The model keeps the marks, and SolutionNode strips them on request: 101
                     // gives node 1 and 1002 gives node 2. Index 3 is past the three entries and
                     // gives -1.
                     EXPECT_EQ(m.Solution, (V{0, 101, 1002}));
                     EXPECT_EQ(m.SolutionNode(1), 1);
                     EXPECT_EQ(m.SolutionNode(2), 2);
                     EXPECT_EQ(m.SolutionNode(3), -1);
                 }},
        ReadCase{"MarginsAreAdded",
                 TwoTexts("0 ", kTriangleGraph),
                 {30, 120},
                 [](const LevelModel& m) {
                     // Node 0 stands at 540, 400 in the text; the margins 30 and 120 move it to
                     // 570, 520.
                     EXPECT_EQ(m.nodeList[0], (Node{NODE_TYPE::BLUE, 570, 520}));
                 }},
        ReadCase{"AnyElementStructureCommentsAndCdataAreIgnored",
                 "<?xml version=\"1.0\"?><a x=\"9 9\"><!-- 5 5 --><b><c>0 1 </c></b><![CDATA[7 7]]>"
                 "<d>\n  </d><e>" +
                     kTriangleGraph + "</e></a>",
                 {},
                 [](const LevelModel& m) {
                     // Only element text counts. The attribute, the comment, the CDATA section and
                     // the blank element are passed over, which leaves the first text as the
                     // solution and the second as the graph.
                     EXPECT_EQ(m.Solution, (V{0, 1}));
                     EXPECT_EQ(m.numNode, 3);
                 }},
        ReadCase{"SignsAndWhiteSpaceAroundNumbersAndTypesByNumber",
                 TwoTexts("+0 ", "2\n 1 5 -40 +7\n 4\t 10 20\n 0 10 10\n 0"),
                 {},
                 [](const LevelModel& m) {
                     // Type 5 reads as SILVER and 4 as PURPLE. Line breaks and tabs may cling to a
                     // number as long as exactly one space still separates the tokens.
                     EXPECT_EQ(m.nodeList[0], (Node{NODE_TYPE::SILVER, -40, 7}));
                     EXPECT_EQ(m.nodeList[1].type, NODE_TYPE::PURPLE);
                     EXPECT_EQ(m.warpmakersrc, 0);
                     EXPECT_EQ(m.purplesrc, 1);
                     // The cells are 0 10 and 10 0, so the count of 10 comes from the edge between
                     // the two nodes.
                     EXPECT_EQ(m.purplenum, 10);
                 }},
        ReadCase{"TokensAfterTheMatrixAreNotRead",
                 TwoTexts("0 ", "1 0 BLUE 1 2 0 junk 99"),
                 {},
                 [](const LevelModel& m) { EXPECT_EQ(m.numNode, 1); }},
        ReadCase{"EmptyLevelWithOnlyTheUnreadSolutionToken",
                 TwoTexts("unread", "0 0"),
                 {},
                 [](const LevelModel& m) {
                     // The word in the solution is no number, yet the file is accepted, because as
                     // the last token it is never parsed.
                     EXPECT_EQ(m.numNode, 0);
                     EXPECT_TRUE(m.nodeList.empty());
                     EXPECT_TRUE(m.Solution.empty());
                 }},
        ReadCase{"LastSilverNodeIsTheWarpMaker",
                 TwoTexts("0 ", SixNodes("BLUE SILVER BLUE SILVER BLUE BLUE", {})),
                 {},
                 [](const LevelModel& m) { EXPECT_EQ(m.warpmakersrc, 3); }},
        ReadCase{"WarpPairFirstAndLastCodeFive",
                 TwoTexts("0 ", SixNodes(kBlue6, {{2, 5, 5}, {5, 2, 5}})),
                 {},
                 [](const LevelModel& m) {
                     // Going row by row, the first code 5 stands in row 2 and the last in row 5.
                     EXPECT_EQ(m.warp1, 2);
                     EXPECT_EQ(m.warp2, 5);
                 }},
        ReadCase{"GreenMagentaAndMarkers",
                 TwoTexts("0 ", SixNodes(kBlue6, {{4, 1, 7}, {3, 0, 3}, {0, 3, 1}, {3, 5, 4}, {1, 2, 2}, {2, 0, 8}})),
                 {},
                 [](const LevelModel& m) {
                     // The green arrow runs from its row to its column, here 4 to 1. Codes 3 and 4
                     // share row 3, the magenta node, and their columns give the open end 0 and
                     // the closed end 5.
                     EXPECT_EQ(m.greensrc, 4);
                     EXPECT_EQ(m.greendest, 1);
                     EXPECT_EQ(m.magentasrc, 3);
                     EXPECT_EQ(m.magentao, 0);
                     EXPECT_EQ(m.magentax, 5);
                     EXPECT_EQ(m.redline, 1);
                     // Code 8 stands in row 2, column 0, so the 1 here marks that such an edge
                     // exists and is not a node index.
                     EXPECT_EQ(m.orangeline, 1);
                     EXPECT_EQ(m.directionline, -1);
                     EXPECT_EQ(m.warpmakerdest, -1);
                 }},
        ReadCase{"PurpleCountsFromItsPurpleEnd",
                 TwoTexts("0 ", SixNodes("BLUE PURPLE BLUE BLUE BLUE BLUE", {{5, 1, 13}, {1, 5, 13}})),
                 {},
                 [](const LevelModel& m) {
                     // The cell below the diagonal, row 5 and column 1, defines the edge. Its
                     // column node is the purple one, so the source is 1 and the row gives the
                     // destination.
                     EXPECT_EQ(m.purplesrc, 1);
                     EXPECT_EQ(m.purpledest, 5);
                     EXPECT_EQ(m.purplenum, 13);
                     EXPECT_EQ(m.GetPurpleEdge(), 13);
                 }},
        ReadCase{"PurpleRowEndWhenItIsPurple",
                 TwoTexts("0 ", SixNodes("BLUE BLUE BLUE BLUE BLUE PURPLE", {{5, 1, 13}, {1, 5, 13}})),
                 {},
                 [](const LevelModel& m) {
                     // Same cells, but now the row node is purple, so the two ends swap.
                     EXPECT_EQ(m.purplesrc, 5);
                     EXPECT_EQ(m.purpledest, 1);
                 }},
        ReadCase{"PurpleWithNoPurpleEndTakesTheColumn",
                 TwoTexts("0 ", SixNodes(kBlue6, {{5, 1, 13}, {1, 5, 13}})),
                 {},
                 [](const LevelModel& m) {
                     // When neither end is purple the column node serves as the source.
                     EXPECT_EQ(m.purplesrc, 1);
                     EXPECT_EQ(m.purpledest, 5);
                 }},
        ReadCase{"PurpleAboveTheDiagonalOnlyIsNotThePurpleEdge",
                 TwoTexts("0 ", SixNodes("BLUE PURPLE BLUE BLUE BLUE BLUE", {{1, 5, 12}})),
                 {},
                 [](const LevelModel& m) {
                     // Code 12 at row 1, column 5 has no partner below the diagonal. The cell
                     // itself is kept, but no purple source or count is set.
                     EXPECT_EQ(m.purplesrc, -1);
                     EXPECT_EQ(m.purplenum, -1);
                     EXPECT_EQ(m.GetEdge(1, 5), 12);
                 }}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// One file that must be refused, with a fragment its reason has to contain.
struct RefusedCase {
    const char* name;
    std::string xml;
    const char* reasonMentions;  // the offending token or fact, as the log line will name it
};

// Test listings show the case by its name.
inline void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class LevelReaderRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(LevelReaderRefuses, TheWholeFileAndSaysWhy) {
    const RefusedCase& c = GetParam();
    const LevelReadResult result = ReadLevelText(c.xml, {10, 20});
    EXPECT_FALSE(result.ok);
    // A refusal must hand back a default model, not the part read before the fault, so a caller
    // cannot pick up half a level.
    EXPECT_EQ(result.model, LevelModel{});
    EXPECT_NE(result.reason.find(c.reasonMentions), std::string::npos) << result.reason;
}

// The announced count and the nodes written are separate, so they can disagree. No matrix is
// added; the caller supplies whatever follows the nodes.
std::string NodesWithCount(int count, int nodesGiven) {
    std::string text = std::to_string(count) + " 0";
    for (int i = 0; i < nodesGiven; ++i) text += " BLUE 1 1";
    return text;
}

// Token numbers in the reasons count from 0 over the graph text. In the magenta case 2 counts and
// 3 nodes of 3 tokens fill 0 to 10, so cell 0-0 is token 11 and cell 0-1 is token 12. The run of
// spaces after the 31 nodes provides plenty of empty tokens, so that the reason names the count
// rather than a text that ends too early. The reverse-cell cases refuse codes whose opposite cell
// does not hold what the move rules need.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelReaderRefuses,
    testing::Values(
        RefusedCase{"NodeCountAbove30", TwoTexts("0 ", NodesWithCount(31, 31) + std::string(31 * 31 * 2, ' ')),
                    "\"31\""},
        RefusedCase{"NegativeNodeCount", TwoTexts("0 ", "-1 0 BLUE 1 1"), "\"-1\""},
        RefusedCase{"MatrixPastTheLastToken", TwoTexts("0 ", "3 3 BLUE 1 1 BLUE 2 2 BLUE 3 3 0 1 1 1 0 1 1 1"),
                    "token 18"},
        RefusedCase{"NodesPastTheLastToken", TwoTexts("0 ", "2 1 BLUE 1 1 BLUE"), "token 5"},
        RefusedCase{"CellThatIsNotANumber", TwoTexts("0 ", "2 1 BLUE 1 1 BLUE 2 2 0 x 1 0"), "\"x\""},
        RefusedCase{"DoubleSpaceMakesAnEmptyToken", TwoTexts("0 ", "2 1 BLUE 1 1 BLUE 2 2 0  1 1 0"), "token 9"},
        RefusedCase{"IndentedGraphText", TwoTexts("0 ", "\n  " + kTriangleGraph), "token 0"},
        RefusedCase{"TypeNameInWrongCase", TwoTexts("0 ", "1 0 blue 1 1 0"), "\"blue\""},
        RefusedCase{"TypeNumberOutOfRange", TwoTexts("0 ", "1 0 6 1 1 0"), "\"6\""},
        RefusedCase{"CoordinateThatIsNotANumber", TwoTexts("0 ", "1 0 BLUE 1.5 1 0"), "\"1.5\""},
        RefusedCase{"NumberTooLarge", TwoTexts("0 ", "1 99999999999 BLUE 1 1 0"), "\"99999999999\""},
        RefusedCase{"SolutionTokenNotANumber", TwoTexts("0 a ", kTriangleGraph), "\"a\""},
        RefusedCase{"SolutionNodeNotInTheLevel", TwoTexts("0 1 103 ", kTriangleGraph), "\"103\""},
        RefusedCase{"NoGraphText", "<level><solution>0 1 </solution></level>", "no graph text"},
        RefusedCase{"TwoGraphTexts", "<l><s>0 </s><g>" + kTriangleGraph + "</g><g>" + kTriangleGraph + "</g></l>",
                    "more than one"},
        RefusedCase{"NegativeEdgeCode", TwoTexts("0 ", "2 1 BLUE 1 1 BLUE 2 2 0 -2147483648 1 0"), "\"-2147483648\""},
        RefusedCase{"EdgeCodeBeyondTheCounter", TwoTexts("0 ", "2 1 BLUE 1 1 PURPLE 2 2 0 20 20 0"), "\"20\""},
        RefusedCase{"PurpleEdgeWithADifferentMirror",
                    TwoTexts("0 ", SixNodes("BLUE PURPLE BLUE BLUE BLUE BLUE", {{5, 1, 13}, {1, 5, 1}})), "mirror"},
        // Start at 2, cross to 0, then the open edge to 1: undoing that step put a 1 into cell 1-0.
        RefusedCase{"MagentaOpenEdgeWithoutItsReverse",
                    TwoTexts("2 0 1 ", "3 2 MAGENTA 540 400 BLUE 240 1000 BLUE 840 1000 0 3 1 0 0 0 1 0 0"),
                    "token 12 \"3\": edge 0-1 with code 3 needs 1 in its reverse cell 1-0, which holds 0"},
        RefusedCase{"MagentaClosedEdgeThatLeadsBack",
                    TwoTexts("0 ", SixNodes(kBlue6, {{3, 0, 3}, {0, 3, 1}, {3, 5, 4}, {5, 3, 1}})), "reverse cell 5-3"},
        RefusedCase{"GreenArrowWithAWayBack", TwoTexts("0 ", SixNodes(kBlue6, {{4, 1, 7}, {1, 4, 2}})),
                    "reverse cell 1-4"},
        RefusedCase{"OpenPurpleEdgeAboveTheDiagonalAlone",
                    TwoTexts("0 ", SixNodes("BLUE PURPLE BLUE BLUE BLUE BLUE", {{1, 5, 10}})), "reverse cell 5-1"},
        RefusedCase{"NotXml", "<level><solution>0 1 </solution>", "XML"}, RefusedCase{"EmptyFile", "", "XML"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// An entry is a node number, possibly with 100 or 1000 added. The pair 99 and 100 pins the border:
// 99 is still a plain node, while 100 is node 0 with a mark.
TEST(StepEntry, DecodesBothMarks) {
    for (const auto& [entry, node] :
         std::vector<std::pair<int, int>>{{7, 7}, {107, 7}, {1007, 7}, {99, 99}, {100, 0}}) {
        EXPECT_EQ(StepEntry::Decode(entry), node) << entry;
    }
}

}  // namespace
}  // namespace ryn
