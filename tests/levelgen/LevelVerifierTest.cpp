// Level file checks: exact format, solution replay, edge count, board and schedule; and the
// writer's exact output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestLevel.h"
#include "levelgen/LevelVerifier.h"
#include "levelgen/LevelWriter.h"

namespace ryn::levelgen {
namespace {

using test::TestLevel;

// The sides are about 515, 515 and 500 long, far above the 180 spacing limit, so a case fails only
// for what it changes.
TestLevel Triangle() {
    // No solution is set here, because it has to match the lines and edge count that each case
    // ends up with.
    return TestLevel(3)
        .At(0, 540, 700)
        .At(1, 290, 1150)
        .At(2, 790, 1150)
        .Plain(0, 1)
        .Plain(1, 2)
        .Plain(2, 0)
        .EdgeCount(3);
}

TEST(LevelVerifierTest, WriterPutsOneSpaceAfterEveryToken) {
    // Leaving the layout out keeps its comment out of the text, so the whole file can be compared.
    const std::string text = TestLevel(3)
                                 .At(0, 540, 400)
                                 .At(1, 240, 1000)
                                 .At(2, 840, 1000)
                                 .Plain(0, 1)
                                 .Plain(1, 2)
                                 .Plain(2, 0)
                                 .EdgeCount(3)
                                 .Solution({0, 1, 2, 0})
                                 .Layout(std::nullopt)
                                 .Text();
    // The graph holds the two counts, then type, x and y for each node, then the matrix row by
    // row: 0 1 1, 1 0 1, 1 1 0. A plain line is a 1 in both directions.
    EXPECT_EQ(text,
              "<level><solution>0 1 2 0 </solution><graph>3 3 BLUE 540 400 BLUE 240 1000 BLUE 840 1000 "
              "0 1 1 1 0 1 1 1 0 </graph></level>\n");
    const LevelModel level = TestLevel(3).Solution({0}).Read();
    const std::string named = WriteLevelText(level, LayoutFamily::Hexagon);
    // The 40 characters are 7 for the level tag, 24 for the layout comment and 9 for the start of
    // the solution tag.
    EXPECT_EQ(named.substr(0, 40), "<level><!-- layout: hexagon --><solution");
    EXPECT_EQ(FamilyOfText(named), LayoutFamily::Hexagon);
    EXPECT_EQ(FamilyOfText(WriteLevelText(level)), std::nullopt);
}

TEST(LevelVerifierTest, NamesWhatASingleLevelBreaks) {
    struct Case {
        std::string name;
        std::string text;
        // The id matters as much as the text: the same double-line board is too early at 1-5, must
        // need its double line at 1-21, and passes at 1-30.
        LevelId id;
        std::string broken;  // part of the reason, empty when the file passes
    };
    const std::string sound = Triangle().Solution({0, 1, 2, 0}).Text();
    std::string noFinalSpace = sound;
    // The 13 characters are the last 0, its space and the closing tag. The result is still XML
    // with the same numbers, so only the exact format is broken.
    noFinalSpace.replace(noFinalSpace.find("0 </solution>"), 13, "0</solution>");
    const TestLevel withDouble = Triangle().At(2, 790, 1250).Edge(0, 2, 2, 2).EdgeCount(4);
    // Two separate lines that no stroke can join by itself; the warp cases add the link by
    // changing node types.
    const TestLevel twoParts = TestLevel(4)
                                   .At(0, 200, 600)
                                   .At(1, 200, 1200)
                                   .At(2, 800, 600)
                                   .At(3, 800, 1200)
                                   .Plain(0, 1)
                                   .Plain(2, 3)
                                   .EdgeCount(2);
    // A star of three lines has four odd ends: only the double line makes it one stroke.
    const std::string neededDouble = TestLevel(4)
                                         .At(0, 540, 900)
                                         .At(1, 240, 900)
                                         .At(2, 840, 900)
                                         .At(3, 540, 1300)
                                         .Plain(0, 1)
                                         .Plain(0, 2)
                                         .Edge(0, 3, 2, 2)
                                         .EdgeCount(4)
                                         .Solution({1, 0, 103, 0, 2})
                                         .Text();
    const std::string layoutNamed = WriteLevelText(Triangle().Solution({0, 1, 2, 0}).Read(), LayoutFamily::Ring);
    const std::vector<Case> cases{
        {"sound", sound, {1, 2}, ""},
        {"not XML", "<level><solution>0 1", {1, 2}, "unreadable"},
        {"solution without its final space", noFinalSpace, {1, 2}, "exact file format"},
        {"solution that breaks off", Triangle().Solution({0, 1, 0}).Text(), {1, 2}, "entry 2 is refused"},
        {"double line without its mark",
         TestLevel(withDouble).Solution({0, 1, 2, 0, 2}).Text(),
         {1, 30},
         "entry 3 is refused or recorded differently"},
        {"double line with its mark", TestLevel(withDouble).Solution({0, 1, 2, 100, 2}).Text(), {1, 30}, ""},
        {"stroke going on after the clear",
         Triangle().Edge(0, 1, 8, 8).EdgeCount(2).Solution({0, 2, 1, 0}).Text(),
         {1, 80},
         "does not clear on its last entry"},
        {"edge count short of the lines",
         Triangle().EdgeCount(2).Solution({0, 1, 2}).Text(),
         {1, 2},
         "differs from the 3 crossings"},
        {"nodes too close", Triangle().At(2, 460, 1150).Solution({0, 1, 2, 0}).Text(), {1, 2}, "closer than 180"},
        {"first double line that is not needed",
         TestLevel(withDouble).Solution({0, 1, 2, 100, 2}).Text(),
         {1, 21},
         "shows the double line but does not need it"},
        {"first double line that is needed", neededDouble, {1, 21}, ""},
        {"layout named in a comment", layoutNamed, {1, 2}, ""},
        {"no layout named",
         Triangle().Solution({0, 1, 2, 0}).Layout(std::nullopt).Text(),
         {1, 2},
         "names no layout family"},
        {"warp maker at the end of a single line",
         TestLevel(twoParts).Type(0, NODE_TYPE::SILVER).Solution({1, 0, 1002, 3}).Text(),
         {6, 5},
         "warp maker has fewer than two lines"},
        {"warp nodes at the ends of single lines",
         TestLevel(twoParts)
             .Type(0, NODE_TYPE::YELLOW)
             .Type(2, NODE_TYPE::YELLOW)
             .Edge(0, 2, 5, 5)
             .Solution({1, 0, 3})
             .Text(),
         {2, 5},
         "no warp node has two lines"},
        {"double line too early",
         TestLevel(withDouble).Solution({0, 1, 2, 100, 2}).Text(),
         {1, 5},
         "before its first level 1-21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty string is the pass, so there is no optional to unwrap.
        const std::string reason = VerifyLevelText(c.text, c.id);
        if (c.broken.empty()) {
            EXPECT_EQ(reason, "");
        } else {
            // If the file wrongly passes, the empty reason contains no such part and this fails
            // too.
            EXPECT_NE(reason.find(c.broken), std::string::npos) << reason;
        }
    }
}

}  // namespace
}  // namespace ryn::levelgen
