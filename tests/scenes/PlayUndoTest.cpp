// The undo button on the board: each case draws a stroke on a small level, then takes steps back
// and checks what the player sees (segments, marker, signs, counter, node colours) and the rules.
#include <cmath>
#include <functional>
#include <vector>

#include "PlayFixture.h"
#include "SceneLevel.h"
#include "linepuzzle/ColorSet.h"

namespace ryn::test {
namespace {

// Declared ahead because the two types need each other: UndoCase holds a check that takes the
// fixture, and the fixture takes UndoCase as its parameter.
class PlayUndoTest;

struct UndoCase {
    const char* name;
    SceneLevel level;
    std::vector<int> stroke;  // pressed on the first node, then dragged through the rest
    // Runs after the whole stroke is drawn and released. It gets the running fixture as an
    // argument because the table is built before a fixture exists.
    std::function<void(PlayUndoTest&)> check;
};

// Makes a failing case show its name instead of the raw bytes of the struct.
void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

// The checks are lambdas outside the class, so they cannot reach protected members of PlayFixture.
// The using declarations make the ones they need public; a new check that needs another member has
// to add it there.
class PlayUndoTest : public PlayFixture, public ::testing::WithParamInterface<UndoCase> {
public:
    void Undo() {
        harness_.Tap("UndoButton");
        // 0.25 s outlasts the 0.2 s animations, so rotations and positions are read at rest and
        // the next undo starts from a settled board.
        harness_.Advance(0.25);  // sign turns and swaps take 0.2 s
    }
    // Reads the live state of the edge from r to c. The two directions are separate cells, so a
    // one-way edge such as 7 and 0 differs by the order of the arguments.
    int Cell(int r, int c) { return Game().Rules()->LiveCell(r, c); }
    // Brings the angle into -180 to 180, so that an arrow turned the long way round compares
    // equal: 270 becomes -90.
    float Rotation(const char* name) { return std::remainder(PositionRotation(name), 360.0f); }
    float PositionRotation(const char* name) { return harness_.Find(name)->GetTransform().Rotation(); }
    Color ImageColor(GameObject& o) { return o.GetComponent<Image>()->color; }

    using PlayFixture::Game;
    using PlayFixture::harness_;
    using PlayFixture::Node;
    using PlayFixture::OnNode;
    using PlayFixture::Parked;
    using PlayFixture::PositionOf;
    using PlayFixture::PressNode;
    using PlayFixture::Release;
    using PlayFixture::Segments;
    using PlayFixture::Stroke;
    using PlayFixture::TextOf;
};

// Compares x and y and leaves out z, since a sign and the spot it marks may be drawn at different
// depths.
bool Near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

// Edge(a, b, x, y) loads x for a to b and y for b to a, and the checks compare live cells with
// these numbers. A stroke has to be playable on its level, or the test stops before its check.
const UndoCase kCases[] = {
    {"FirstStepResetsTheBoard",
     SceneLevel({{"BLUE", 300, 1000}, {"BLUE", 780, 1000}, {"BLUE", 540, 500}}).Edge(0, 1, 1, 1).Edge(1, 2, 1, 1),
     {0, 1},
     [](PlayUndoTest& t) {
         // The stroke has a single step, so taking it back must leave no stroke at all: the
         // pointer line is gone, the start label and marker are parked, and the edges equal the
         // loaded ones.
         t.Undo();
         EXPECT_FALSE(t.Game().Rules()->HasStroke());
         EXPECT_EQ(t.Segments(), 0u);
         EXPECT_EQ(t.Game().edge_pointer.Get(), nullptr);
         EXPECT_TRUE(t.Parked("StartLabel"));
         EXPECT_TRUE(t.Parked("CurrentSelected"));
         EXPECT_EQ(t.Stroke().Edge, MapData::instance->level.Edge);
     }},
    {"DoubleEdgeGivesBackOneCrossingAtATime",
     SceneLevel({{"BLUE", 300, 1300}, {"BLUE", 780, 1300}, {"BLUE", 780, 700}, {"BLUE", 300, 700}})
         .Edge(0, 1, 1, 1)
         .Edge(1, 2, 2, 2)
         .Edge(1, 3, 1, 1),
     {0, 1, 2, 1},
     [](PlayUndoTest& t) {
         // Both crossings of the double edge add a segment of their own, so 0, 1, 2, 1 gives
         // three. The first undo brings the edge to 1 in both directions, the second to its loaded
         // 2.
         ASSERT_EQ(t.Segments(), 3u);
         t.Undo();
         EXPECT_EQ(t.Cell(1, 2), 1);
         EXPECT_EQ(t.Cell(2, 1), 1);
         EXPECT_EQ(t.Stroke().m_ididNumEdge, 2);
         EXPECT_EQ(t.Segments(), 2u);
         EXPECT_TRUE(t.OnNode("CurrentSelected", 2));
         t.Undo();
         EXPECT_EQ(t.Cell(1, 2), 2);
         EXPECT_EQ(t.Stroke().m_ididNumEdge, 1);
         EXPECT_EQ(t.Segments(), 1u);
         EXPECT_TRUE(t.OnNode("CurrentSelected", 1));
     }},
    {"GreenArrowTurnsBack",
     SceneLevel({{"BLUE", 300, 1300}, {"BLUE", 300, 800}, {"GREEN", 780, 1000}, {"BLUE", 780, 450}})
         .Edge(0, 1, 1, 1)
         .Edge(1, 2, 1, 1)
         .Edge(2, 3, 7, 0),
     {0, 1, 2},
     [](PlayUndoTest& t) {
         // Arriving at green node 2 turned the arrow, changing the cell from its loaded 7 to 9.
         // Undo must restore the cells and the drawn angle together, or the board would show a
         // direction the rules do not allow.
         EXPECT_EQ(t.Cell(2, 3), 9);
         EXPECT_NEAR(t.Rotation("GreenArrow"), 90, 0.01f) << "reversed: points from 3 up to 2";
         t.Undo();
         EXPECT_EQ(t.Cell(2, 3), 7);
         EXPECT_EQ(t.Cell(3, 2), 0);
         EXPECT_NEAR(t.Rotation("GreenArrow"), -90, 0.01f);
     }},
    {"MagentaMarksSwapBack",
     SceneLevel(
         {{"BLUE", 300, 1300}, {"BLUE", 300, 800}, {"MAGENTA", 780, 1000}, {"BLUE", 780, 1450}, {"BLUE", 780, 500}})
         .Edge(0, 1, 1, 1)
         .Edge(1, 2, 1, 1)
         .Edge(2, 3, 3, 1)
         .Edge(2, 4, 4, 0),
     {0, 1, 2},
     [](PlayUndoTest& t) {
         // The middle of edge 2 - 3, which is loaded with 3 and carries the O at the start.
         // Arriving at node 2 moves the 3 to edge 2 - 4, and undo has to bring both the mark and
         // the cells back.
         const Vec3 openSpot = (t.Node(2).GetTransform().Position() + t.Node(3).GetTransform().Position()) * 0.5f;
         EXPECT_FALSE(Near(t.PositionOf("MagentaO"), openSpot)) << "the arrival swapped the marks";
         EXPECT_EQ(t.Cell(2, 4), 3);
         t.Undo();
         EXPECT_TRUE(Near(t.PositionOf("MagentaO"), openSpot));
         EXPECT_EQ(t.Cell(2, 3), 3);
         EXPECT_EQ(t.Cell(2, 4), 4);
     }},
    {"PurpleCounterRisesBackToItsLoadedValue",
     SceneLevel(
         {{"PURPLE", 540, 1000}, {"BLUE", 540, 1450}, {"BLUE", 200, 700}, {"BLUE", 880, 700}, {"BLUE", 540, 450}})
         .Edge(0, 1, 12, 12)
         .Edge(2, 0, 2, 2)
         .Edge(3, 0, 2, 2)
         .Edge(2, 4, 1, 1)
         .Edge(4, 0, 1, 1),
     {2, 0, 3, 0, 2, 4, 0},
     [](PlayUndoTest& t) {
         const auto line = [] { return MapData::instance->purpleedge->GetComponent<LineRenderer>(); };
         // The stroke reaches purple node 0 three times, but the counter starts at 2: it falls to
         // 1, then 0, and the third arrival is counted in purple0undonum instead. Undoing that
         // arrival lowers purple0undonum and leaves the counter at 0.
         EXPECT_EQ(t.Stroke().purple0undonum, 1);
         EXPECT_EQ(t.TextOf("PurpleCounter"), "0");
         EXPECT_EQ(line()->material, LineMaterial::Solid);
         t.Undo();
         EXPECT_EQ(t.Stroke().purple0undonum, 0);
         EXPECT_EQ(t.TextOf("PurpleCounter"), "0");
         // These three take back 2 to 4, 0 to 2 and 3 to 0. The last was the second arrival, so
         // the counter rises to 1 and the edge is dotted again. Two more undos remove the first
         // arrival and restore 12.
         for (int i = 0; i < 3; ++i) t.Undo();
         EXPECT_EQ(t.Cell(0, 1), 11);
         EXPECT_EQ(t.TextOf("PurpleCounter"), "1");
         EXPECT_EQ(line()->material, LineMaterial::Dotted);
         t.Undo();
         t.Undo();
         EXPECT_EQ(t.Cell(0, 1), 12);
         EXPECT_EQ(t.TextOf("PurpleCounter"), "2");
     }},
    {"UndoingTheWarpMakingLeavesTheStrokeWaiting",
     SceneLevel({{"BLUE", 300, 1000}, {"SILVER", 780, 1000}, {"BLUE", 300, 500}, {"BLUE", 780, 500}})
         .Edge(0, 1, 1, 1)
         .Edge(2, 3, 1, 1)
         .Edge(0, 2, 1, 1),
     {0, 1},
     [](PlayUndoTest& t) {
         ASSERT_TRUE(t.Stroke().m_bmakewarp);
         // Pressing node 2 while the warp waits makes it the other end. This is a step of its own:
         // one undo takes away the link and the silver colour but keeps the stroke at node 1,
         // still waiting for an end.
         t.PressNode(2);
         t.Release();
         ASSERT_EQ(t.Stroke().warpmakerdest, 2);
         EXPECT_EQ(t.ImageColor(t.Node(2)), ColorSet::Node(NODE_TYPE::SILVER));
         t.Undo();
         EXPECT_EQ(t.ImageColor(t.Node(2)), ColorSet::Node(NODE_TYPE::BLUE));
         EXPECT_EQ(t.Cell(1, 2), 0);
         EXPECT_TRUE(t.Stroke().m_bmakewarp);
         EXPECT_EQ(t.Stroke().m_icurrent, 1);
         EXPECT_EQ(t.Segments(), 1u);
     }},
    {"UndoingAWarpArrivalReturnsToTheNodeBefore",
     SceneLevel({{"BLUE", 200, 1300}, {"BLUE", 540, 1300}, {"BLUE", 880, 1300}, {"BLUE", 880, 600}, {"BLUE", 540, 600}})
         .Edge(0, 1, 1, 1)
         .Edge(1, 2, 1, 1)
         .Edge(2, 3, 5, 5)
         .Edge(3, 4, 1, 1),
     {0, 1, 2},
     [](PlayUndoTest& t) {
         // Arriving at node 2 carries the stroke through the warp to node 3 within the same step.
         // One undo therefore goes back to node 1, not to node 2, and frees the edge between 1 and
         // 2.
         ASSERT_EQ(t.Stroke().m_icurrent, 3) << "carried on from the partner";
         t.Undo();
         EXPECT_EQ(t.Stroke().m_icurrent, 1);
         EXPECT_TRUE(t.OnNode("CurrentSelected", 1));
         EXPECT_EQ(t.Segments(), 1u);
         EXPECT_EQ(t.Cell(1, 2), 1);
     }},
};

TEST_P(PlayUndoTest, TakesBackWhatTheStepChanged) {
    WriteLevel(1, 1, GetParam().level.Xml());
    Play(1, 1);
    const std::vector<int>& stroke = GetParam().stroke;
    PressNode(stroke.front());
    for (std::size_t i = 1; i < stroke.size(); ++i) DragToNode(stroke[i]);
    Release();
    harness_.Advance(0.25);
    // A refused drag would leave fewer nodes than planned, and the check would then count its
    // undos from the wrong place. Warp partners add no entry: 0, 1, 2 stays three long though it
    // ends at node 3.
    ASSERT_EQ(Stroke().m_vsolve.size(), stroke.size()) << "the stroke was drawn as planned";
    // An ASSERT inside the check leaves just the lambda, not this test, so anything added after
    // this call would still run.
    GetParam().check(*this);
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlayUndoTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ryn::test
