// What the controller draws for the stroke: segments with their names and colours, the sign tweens,
// the purple restyling, the warp node's colour, undo's removals, and the clear hand-over.
#include <gtest/gtest.h>

#include <string>

#include "LevelBuilder.h"
#include "PlayBoardScene.h"
#include "linepuzzle/SceneMarkers.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {
namespace {

using test::LevelBuilder;
using test::PlayBoard;
using test::Turn;

// Plays small levels in the play scene and checks what the controller puts on the board and into
// the saved values. A test writes level 1, loads it with Play, starts a stroke and offers nodes,
// then reads the lines under Strokes, the signs, the node images or RynData. Lines are read in the
// order they were drawn, so Segment(0) is the first step. Level and settings have to be in place
// before Play, and removed lines and moving signs are looked at after frames or time have passed.
class Stroke : public PlayBoard {
protected:
    const GameObject& Strokes() { return Container("Strokes"); }
    const LineRenderer& Segment(std::size_t i) { return *Strokes().Child(i)->GetComponent<LineRenderer>(); }
    Vec3 At(int node) { return MapData::instance->NodePosition(node); }
    // Results of the offers are not checked here, so a list may hold nodes that are meant to be
    // refused.
    void Offer(std::initializer_list<int> nodes) {
        for (int n : nodes) Controller().OfferNode(n);
    }
};

// Triangle 0-1-2 whose 1-2 edge is double, and an orange edge 0-3.
std::string TriangleLevel() {
    // The four counted crossings are 0-1 and 2-0 once each and 1-2 twice. The orange edge is not
    // among them, so a stroke can go over 0-3 without coming nearer to a clear.
    return LevelBuilder(4).Edge(0, 1, 1, 1).Edge(1, 2, 2, 2).Edge(2, 0, 1, 1).Edge(0, 3, 8, 8).EdgeCount(4).Xml();
}

TEST_F(Stroke, SegmentsAreNamedByCountAndColouredByEdge) {
    WriteLevel(1, TriangleLevel());
    Play(1);
    StartStroke(1);
    Offer({2, 3, 1, 0, 3, 0});  // 3 is no neighbour of 2: refused, nothing drawn
    ASSERT_EQ(Strokes().ChildCount(), 5u);
    // The number in a name is the count of counted edges after the step, so the orange crossings
    // 0-3 and 3-0 both repeat Solve_3. Colour 0 is the double edge after its first crossing, 7 an
    // edge that is used up, 2 an orange one.
    const std::pair<const char*, int> expected[] = {
        {"Solve_1", 0}, {"Solve_2", 7}, {"Solve_3", 7}, {"Solve_3", 2}, {"Solve_3", 2}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Strokes().Child(i)->Name(), expected[i].first) << i;
        EXPECT_EQ(Segment(i).startColor, ColorSet::Edge(expected[i].second)) << i;
        EXPECT_EQ(Segment(i).endColor, ColorSet::Edge(expected[i].second)) << i;
    }
    EXPECT_EQ(Segment(0).GetPosition(0), At(1));
    EXPECT_EQ(Segment(0).GetPosition(1), At(2));
    // These two hold both ends of the last step, 3 to 0, whereas m_icurrent in the rules has
    // already moved to the node arrived at.
    EXPECT_EQ(Controller().current, 3);
    EXPECT_EQ(Controller().next, 0);
}

TEST_F(Stroke, StrokeColourFollowsThemeAndColourBlindMode) {
    // Edge 0-1 is plain and follows both settings, 11 or 6. Edge 1-2 is crossed once of its two
    // times and stays 9 in both rounds.
    for (const auto& [black, blind, index] : {std::tuple{true, false, 11}, std::tuple{true, true, 6}}) {
        RynData::Theme = black ? THEME::BLACK : THEME::WHITE;
        RynData::isColorBlind = blind;
        WriteLevel(1, TriangleLevel());
        Play(1);
        StartStroke(0);
        Offer({1, 2});
        EXPECT_EQ(Segment(0).startColor, ColorSet::Edge(index));
        EXPECT_EQ(Segment(1).startColor, ColorSet::Edge(9)) << "double edge kept, black theme";
    }
}

TEST_F(Stroke, UndoRemovesTheLatestSegmentAndTheFirstStepResetsEverything) {
    WriteLevel(1, TriangleLevel());
    Play(1);
    int resets = 0;
    Controller().resetHandler = [&] {
        ++resets;
        Controller().ResetBoard();
    };
    StartStroke(0);
    Offer({1, 2});
    Controller().Undo();
    H().RunFrames(1);
    ASSERT_EQ(Strokes().ChildCount(), 1u);
    EXPECT_EQ(Strokes().Child(0)->Name(), "Solve_1");
    EXPECT_EQ(Controller().currentNode.Get(), Find("1"));
    EXPECT_EQ(Controller().prevNode.Get(), Find("1"));
    EXPECT_EQ(Controller().current_selected->GetTransform().Position().x, At(1).x);
    // Undoing the only step left does not go back to a stroke started at 0: it asks for a reset,
    // which drops the stroke and parks the marker.
    Controller().Undo();
    H().RunFrames(1);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Strokes().ChildCount(), 0u);
    EXPECT_FALSE(Controller().Rules()->HasStroke());
    test::ExpectNear(Controller().current_selected->GetTransform().Position(), SceneMarkers::kMarkerParking);
}

TEST_F(Stroke, TwoUndosInOneFrameRemoveTwoSegments) {
    WriteLevel(1, TriangleLevel());
    Play(1);
    StartStroke(0);
    Offer({1, 2, 1});
    Controller().Undo();
    // No frame runs between the two undos, so the second must not pick the segment the first has
    // already given up. Of three segments, Solve_1 is left.
    Controller().Undo();
    H().RunFrames(1);
    ASSERT_EQ(Strokes().ChildCount(), 1u);
    EXPECT_EQ(Strokes().Child(0)->Name(), "Solve_1");
}

TEST_F(Stroke, UndoIsIgnoredWithTouchOffOrInSolutionMode) {
    WriteLevel(1, TriangleLevel());
    Play(1);
    StartStroke(0);
    Offer({1, 2});
    RynData::TouchEnabled = false;
    Controller().Undo();
    RynData::TouchEnabled = true;
    // Touch is on again here, so solution mode alone has to stop this second undo.
    RynData::Solution = 1001;
    Controller().Undo();
    EXPECT_EQ(Controller().Rules()->State().m_ididNumSolve, 2);
}

// The signs' resting places come from the level, whichever of the Loader and the GameController was
// attached first.
constexpr const char* kAttachOrders[] = {"Play", "PlayControllerFirst"};

TEST_F(Stroke, GreenArrowTurnsHalfATurnOverAFifthOfASecondAndBackOnUndo) {
    for (const char* scene : kAttachOrders) {
        SCOPED_TRACE(scene);
        // Green arrow 0 -> 1; the stroke arrives at its tail 0 from 3 over 2.
        WriteLevel(
            1,
            LevelBuilder(4).At(0, 300, 900).At(1, 700, 900).Edge(0, 1, 7, 0).Edge(0, 2, 8, 8).Edge(3, 2, 1, 1).Xml());
        Play(1, 1.0, scene);
        const Transform& sign = Find("GreenArrow")->GetTransform();
        const float loaded = sign.Rotation();
        ASSERT_TRUE(Controller().BeginStroke(3));  // on the rules level play took at 0.5 s
        Offer({2, 0});
        H().Advance(0.1);
        // Half a turn in 0.2 s is 900 degrees a second, so 0.1 s gives 90, and the tolerance of 12
        // allows for about 0.013 s of frame timing.
        EXPECT_NEAR(Turn(sign.Rotation() - loaded), 90, 12) << "half-way through a linear turn";
        H().Advance(0.15);
        EXPECT_NEAR(Turn(sign.Rotation() - loaded), 180, 1e-3f);
        Controller().Undo();
        H().Advance(0.25);
        EXPECT_NEAR(Turn(sign.Rotation() - loaded), 0, 1e-3f);
    }
}

TEST_F(Stroke, MagentaSignsSwapAndASecondSwapMidwaySettlesBack) {
    for (const char* scene : kAttachOrders) {
        SCOPED_TRACE(scene);
        WriteLevel(1, LevelBuilder(4)
                          .Type(0, "MAGENTA")
                          .At(0, 540, 900)
                          .At(1, 940, 900)
                          .At(2, 540, 500)
                          .At(3, 140, 900)
                          .Edge(0, 1, 3, 1)
                          .Edge(0, 2, 4, 0)
                          .Edge(0, 3, 8, 8)
                          .Xml());
        Play(1, 1.0, scene);
        const Transform& o = Find("MagentaO")->GetTransform();
        const Transform& x = Find("MagentaX")->GetTransform();
        const Vec3 oAt = o.Position();
        const Vec3 xAt = x.Position();
        const float xTurn = x.Rotation();
        ASSERT_TRUE(Controller().BeginStroke(3));  // on the rules level play took at 0.5 s
        Offer({0});
        H().Advance(0.25);
        EXPECT_EQ(o.Position(), xAt);
        EXPECT_EQ(x.Position(), oAt);
        EXPECT_NEAR(Turn(o.Rotation()), Turn(xTurn), 1e-3f);
        Offer({3, 0});  // swaps back
        H().Advance(0.05);
        // Arrivals at 0 swap the signs and steps to 3 do not, so this is the third swap and the
        // signs end up exchanged. It starts 0.05 s into the second one and has to aim at the
        // resting places; aiming at where the signs are at that moment would settle them somewhere
        // in between.
        Offer({3, 0});  // and again while still moving
        H().Advance(0.25);
        EXPECT_EQ(o.Position(), xAt);
        EXPECT_EQ(x.Position(), oAt);
    }
}

TEST_F(Stroke, PurpleEdgeRestylesAsItsCounterFallsAndRisesAgainOnUndo) {
    WriteLevel(1, LevelBuilder(3).Type(0, "PURPLE").Edge(1, 0, 12, 12).Edge(0, 2, 8, 8).Edge(0, 1, 12, 12).Xml());
    Play(1);
    const LineRenderer& line = *MapData::instance->purpleedge->GetComponent<LineRenderer>();
    const Text& counter = *Find("PurpleCounter")->GetComponent<Text>();
    StartStroke(2);
    Offer({0});
    // The counter shows the edge's code less 10: loaded as 12, it is 11 after one arrival at 0 and
    // shows 1. The line stays dotted until the code reaches 10.
    EXPECT_EQ(line.material, LineMaterial::Dotted);
    EXPECT_EQ(line.startWidth, GameController::kLockedPurpleWidth);
    EXPECT_EQ(counter.GetText(), "1");
    Offer({2, 0});
    EXPECT_EQ(line.material, LineMaterial::Solid);
    EXPECT_EQ(line.endWidth, GameController::kOpenPurpleWidth);
    EXPECT_EQ(counter.GetText(), "0");
    Controller().Undo();
    EXPECT_EQ(line.material, LineMaterial::Dotted);
    EXPECT_EQ(counter.GetText(), "1");
}

TEST_F(Stroke, TheMadeWarpsFarNodeShowsSilverUntilUndone) {
    WriteLevel(1, LevelBuilder(5).Type(0, "SILVER").Edge(1, 0, 1, 1).Edge(3, 4, 1, 1).Xml());
    Play(1);
    const Image& far = *Find("3")->GetComponent<Image>();
    StartStroke(1);
    // Node 3 is taken as a warp target and not as a step, because arriving at the silver node 0
    // left the stroke waiting. It qualifies by being blue, having edge 3-4 left and not being
    // joined to 0.
    Offer({0, 3});
    EXPECT_EQ(far.color, ColorSet::Node(NODE_TYPE::SILVER));
    EXPECT_EQ(MapData::instance->nodeList[3].type, NODE_TYPE::SILVER);
    EXPECT_EQ(ColorSet::Node(*Find("3")), ColorSet::Node(NODE_TYPE::SILVER));
    EXPECT_EQ(Strokes().ChildCount(), 1u) << "making the warp draws no segment";
    Controller().Undo();
    EXPECT_EQ(far.color, ColorSet::Node(NODE_TYPE::BLUE));
    // Only the making is taken back: the stroke waits at the maker again, with segment 1-0 still
    // drawn.
    EXPECT_TRUE(Controller().Rules()->State().m_bmakewarp);
    EXPECT_EQ(Strokes().ChildCount(), 1u);
}

class Clearing : public Stroke {
protected:
    int cleared = 0;
    void ClearTriangle() {
        WriteLevel(1, TriangleLevel());
        Play(1);
        Controller().onCleared = [this] { ++cleared; };
        StartStroke(1);
        // The crossings 1-2, 2-1, 1-0 and 0-2 make up the edge count of four, so the last offer
        // clears the level.
        Offer({2, 1, 0, 2});
    }
};

TEST_F(Clearing, TurnsTouchOffReleasesTheHintAndHandsOver) {
    RynData::Hint = 1001;
    SecurePlayerPrefs::SetInt("data21", 1001);
    ClearTriangle();
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(RynData::TouchEnabled);
    EXPECT_EQ(RynData::Hint, 0);
    // The default of -1 tells a stored 0 from a key that is not there.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data21", -1), 0);
    test::ExpectNear(Controller().current_selected->GetTransform().Position(), SceneMarkers::kMarkerParking);
}

// Both values belong to level 1, but one clear uses up one of them, and the solution goes before
// the hint.
TEST_F(Clearing, UsesUpABoughtSolution) {
    RynData::Solution = 1001;
    RynData::Hint = 1001;
    SecurePlayerPrefs::SetInt("data21", 1001);
    SecurePlayerPrefs::SetInt("data22", 1001);
    ClearTriangle();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(RynData::Solution, 0);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data22", -1), 0);
    EXPECT_EQ(RynData::Hint, 1001) << "only the solution is used up";
}

TEST_F(Clearing, KeepsAHintBoughtForAnotherLevel) {
    // The level cleared is 1, which goes with 1001, so 1002 does not match and has to survive.
    RynData::Hint = 1002;
    SecurePlayerPrefs::SetInt("data21", 1002);
    ClearTriangle();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(RynData::Hint, 1002);
}

}  // namespace
}  // namespace ryn
