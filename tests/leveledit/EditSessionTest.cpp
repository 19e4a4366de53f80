// The editor's edits: lines of every kind in the cells the rules expect, the specials a level holds
// one of, node removal renumbering, refusals, the grid, and undo and redo of every edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leveledit/DraftFile.h"
#include "leveledit/EditSession.h"

namespace ryn::leveledit {
namespace {

// Three nodes far enough apart for every sign.
EditSession Triangle() {
    EditSession s;
    s.PlaceNode(200, 500);
    s.PlaceNode(800, 500);
    s.PlaceNode(500, 1200);
    return s;
}

// ab is the cell in the direction the line is drawn and ba the one against it. numEdge is the
// level's count after the one line: a double counts 2, orange and warp count 0.
struct LineCase {
    const char* name;
    LineKind kind;
    int ab;
    int ba;
    int numEdge;
};

TEST(EditSessionLines, EachKindWritesThePairTheRulesExpect) {
    const LineCase cases[] = {
        {"plain", LineKind::Plain, 1, 1, 1},      {"double", LineKind::Double, 2, 2, 2},
        {"one-way", LineKind::OneWay, 1, 0, 1},   {"orange", LineKind::Orange, 8, 8, 0},
        {"green", LineKind::GreenArrow, 7, 0, 1}, {"purple", LineKind::Purple, 11, 11, 1},
        {"magenta", LineKind::Magenta, 3, 1, 1},  {"warp", LineKind::Warp, 5, 5, 0},
    };
    for (const LineCase& c : cases) {
        EditSession s = Triangle();
        // Drawing from node 1 to node 0 shows up a swapped direction in the kinds whose two cells
        // differ, such as one-way with 1 and 0.
        ASSERT_TRUE(s.AddLine(1, 0, c.kind).Done()) << c.name;
        EXPECT_EQ(s.Level().GetEdge(1, 0), c.ab) << c.name;
        EXPECT_EQ(s.Level().GetEdge(0, 1), c.ba) << c.name;
        EXPECT_EQ(s.Level().numEdge, c.numEdge) << c.name;
    }
}

TEST(EditSessionLines, SpecialsFollowTheNodeTheDragBeganAt) {
    EditSession s = Triangle();
    s.AddLine(2, 0, LineKind::Purple);
    EXPECT_EQ(s.Level().purplesrc, 2);  // the counter shows where the drag began
    EXPECT_EQ(s.Level().nodeList[2].type, NODE_TYPE::PURPLE);
    // A purple line from another node takes over the role, so purplesrc moves from 2 to 0 and node
    // 2 loses its purple type.
    s.AddLine(0, 1, LineKind::Purple);
    EXPECT_EQ(s.Level().purplesrc, 0);
    EXPECT_EQ(s.Level().GetEdge(2, 0), 1) << "the old purple line turns plain";
    EXPECT_EQ(s.Level().nodeList[2].type, NODE_TYPE::BLUE);

    s.AddLine(0, 2, LineKind::GreenArrow);
    s.AddLine(1, 2, LineKind::GreenArrow);
    EXPECT_EQ(s.Level().greensrc, 1);
    // The replaced green line becomes plain in both directions: cell 0-2 goes from 7 to 1 and cell
    // 2-0 from 0 to 1.
    EXPECT_EQ(s.Level().GetEdge(0, 2), 1);
    EXPECT_EQ(s.Level().GetEdge(2, 0), 1);
}

TEST(EditSessionLines, MagentaOpenThenClosedThenAnew) {
    EditSession s = Triangle();
    // The first magenta line from a node opens a pair and fills magentao. A second one from the
    // same node closes it and fills magentax.
    s.AddLine(0, 1, LineKind::Magenta);
    s.AddLine(0, 2, LineKind::Magenta);
    EXPECT_EQ(s.Level().magentasrc, 0);
    EXPECT_EQ(s.Level().magentao, 1);
    EXPECT_EQ(s.Level().magentax, 2);
    EXPECT_EQ(s.Level().nodeList[0].type, NODE_TYPE::MAGENTA);
    s.AddLine(1, 2, LineKind::Magenta);  // a pair from another node replaces the whole pair
    EXPECT_EQ(s.Level().magentasrc, 1);
    EXPECT_EQ(s.Level().magentao, 2);
    // -1 marks a pair that is still open.
    EXPECT_EQ(s.Level().magentax, -1);
    EXPECT_EQ(s.Level().GetEdge(0, 1), 1);
    EXPECT_EQ(s.Level().GetEdge(0, 2), 1);
    EXPECT_EQ(s.Level().nodeList[0].type, NODE_TYPE::BLUE);
}

TEST(EditSessionLines, OneWarpPairAndOneWarpMaker) {
    EditSession s = Triangle();
    s.AddLine(0, 1, LineKind::Warp);
    s.AddLine(1, 2, LineKind::Warp);
    EXPECT_EQ(s.Level().warp1, 1);
    EXPECT_EQ(s.Level().warp2, 2);
    // A replaced warp line is removed outright, unlike purple, green and magenta lines, which stay
    // behind as plain ones.
    EXPECT_EQ(s.Level().GetEdge(0, 1), 0);
    EXPECT_EQ(s.Level().nodeList[0].type, NODE_TYPE::BLUE);
    s.SetNodeKind(0, NODE_TYPE::SILVER);
    // Making node 2 silver takes the role from node 0, which turns blue again.
    s.SetNodeKind(2, NODE_TYPE::SILVER);
    EXPECT_EQ(s.Level().warpmakersrc, 2);
    EXPECT_EQ(s.Level().nodeList[0].type, NODE_TYPE::BLUE);
}

TEST(EditSessionNodes, DeletingANodeRenumbersTheLinesAfterIt) {
    EditSession s = Triangle();
    s.PlaceNode(800, 1200);
    s.AddLine(2, 3, LineKind::GreenArrow);
    s.AddLine(1, 3, LineKind::Double);
    s.AddLine(0, 1, LineKind::Plain);
    ASSERT_TRUE(s.DeleteNode(0).Done());
    EXPECT_EQ(s.Level().numNode, 3);
    EXPECT_EQ(s.Level().greensrc, 1);
    EXPECT_EQ(s.Level().greendest, 2);
    EXPECT_EQ(s.Level().GetEdge(0, 2), 2);
    EXPECT_EQ(s.Level().numEdge, 3);
    EXPECT_EQ(s.Level().nodeList[0].x, 800);
}

TEST(EditSessionNodes, RefusalsLeaveTheLevelAsItWas) {
    EditSession s = Triangle();
    // The revision is kept to show that a refused edit is not counted as a change.
    const std::uint64_t revision = s.Revision();
    EXPECT_EQ(s.AddLine(1, 1, LineKind::Plain).refusal, Refusal::SameNode);
    // Three nodes have the indices 0 to 2, so 3 is the first one out of range.
    EXPECT_EQ(s.AddLine(1, 3, LineKind::Plain).refusal, Refusal::NoSuchNode);
    EXPECT_EQ(s.DeleteLine(0, 1).refusal, Refusal::NoSuchLine);
    EXPECT_EQ(s.StepPurpleCounter().refusal, Refusal::NotPurple);
    EXPECT_EQ(s.MoveNode(5, 0, 0).refusal, Refusal::NoSuchNode);
    EXPECT_EQ(s.Revision(), revision);
    EXPECT_FALSE(s.Redo());
    // Fills the level from three nodes up to kMaxNode. Standing 10 apart they would fail the board
    // checks, but placing a node does not refuse for closeness.
    for (int i = 3; i < kMaxNode; ++i) ASSERT_TRUE(s.PlaceNode(i * 10, 0).Done());
    EXPECT_EQ(s.PlaceNode(0, 0).refusal, Refusal::NodeLimit);
}

TEST(EditSessionNodes, PurpleCounterCountsUpAndWraps) {
    EditSession s = Triangle();
    s.AddLine(0, 1, LineKind::Purple);
    // A new purple line starts at 11, so eight steps reach 19. The ninth wraps to 10, one below
    // the starting value.
    for (int i = 0; i < 8; ++i) s.StepPurpleCounter();
    EXPECT_EQ(s.Level().GetPurpleEdge(), 19);
    s.StepPurpleCounter();
    EXPECT_EQ(s.Level().GetPurpleEdge(), 10);
}

TEST(EditSessionNodes, GridSnapRoundsPlacedAndMovedNodes) {
    EditSession s;
    s.gridSnap = true;
    // The grid step is 40 and rounding goes to the nearest multiple: 381 is nearer to 400 than to
    // 360, while 939 below goes down to 920.
    s.PlaceNode(119, 381);
    EXPECT_EQ(s.Level().nodeList[0].x, 120);
    EXPECT_EQ(s.Level().nodeList[0].y, 400);
    s.MoveNode(0, 541, 939);
    EXPECT_EQ(s.Level().nodeList[0].x, 560);
    EXPECT_EQ(s.Level().nodeList[0].y, 920);
    s.gridSnap = false;
    s.MoveNode(0, 541, 939);
    EXPECT_EQ(s.Level().nodeList[0].x, 541);
}

TEST(EditSessionHistory, UndoAndRedoWalkBackAndForthThroughEverySavedFile) {
    EditSession s;
    // files[0] is the empty level, and files[i] is the saved text after i edits.
    std::vector<std::string> files{SaveDraft(s.Current())};
    // A failed assertion leaves only this lambda, and the text of that step is then not recorded.
    const auto step = [&](const EditOutcome& outcome) {
        ASSERT_TRUE(outcome.Done());
        files.push_back(SaveDraft(s.Current()));
    };
    step(s.PlaceNode(200, 500));
    step(s.PlaceNode(800, 500));
    step(s.AddLine(0, 1, LineKind::Double));
    step(s.PlaceNode(500, 1200));
    step(s.AddLine(2, 0, LineKind::Purple));
    step(s.StepPurpleCounter());
    step(s.MoveNode(2, 520, 1100));
    step(s.SetNodeKind(1, NODE_TYPE::SILVER));
    step(s.DeleteLine(0, 1));
    step(s.DeleteNode(0));
    // The text is compared before each undo, so the loop ends at files[0], which is checked after
    // it together with the refusal of a further undo.
    for (std::size_t i = files.size() - 1; i > 0; --i) {
        ASSERT_EQ(SaveDraft(s.Current()), files[i]) << i;
        ASSERT_TRUE(s.Undo());
    }
    EXPECT_EQ(SaveDraft(s.Current()), files[0]);
    EXPECT_FALSE(s.Undo());
    for (std::size_t i = 1; i < files.size(); ++i) {
        ASSERT_TRUE(s.Redo());
        ASSERT_EQ(SaveDraft(s.Current()), files[i]) << i;
    }
    // One edit has to be undone first, so that there is something to redo which the new edit can
    // drop.
    s.Undo();
    s.PlaceNode(900, 900);
    EXPECT_FALSE(s.Redo()) << "a new edit drops what was undone";
}

TEST(EditSessionHistory, AnEditThatChangesNothingIsNoStep) {
    EditSession s = Triangle();
    s.AddLine(0, 1, LineKind::Plain);
    const std::uint64_t revision = s.Revision();
    // A plain line writes 1 in both cells, so drawing it from the other end leaves the level as it
    // was.
    s.AddLine(1, 0, LineKind::Plain);
    s.SetNodeKind(0, NODE_TYPE::BLUE);
    EXPECT_EQ(s.Revision(), revision);
    // A single undo removes the line itself, which shows that the two edits without effect left
    // nothing in the history.
    s.Undo();
    EXPECT_EQ(s.Level().GetEdge(0, 1), 0);
}

}  // namespace
}  // namespace ryn::leveledit
