// Touches and drags on the board: what is offered to the rules, the pointer line, the start label,
// and the automatic reset on release.
#include "PlayFixture.h"
#include "SceneLevel.h"
#include "engine/Animator.h"
#include "linepuzzle/ColorSet.h"
#include "settings/AudioManager.h"

namespace ryn::test {
namespace {

// 0 - 1 plain, 1 - 2 plain, 0 - 3 double; 0 and 2 are not joined.
const SceneLevel kLevel =
    SceneLevel({{"BLUE", 300, 1000}, {"BLUE", 780, 1000}, {"YELLOW", 540, 500}, {"BLUE", 300, 1400}})
        .Edge(0, 1, 1, 1)
        .Edge(1, 2, 1, 1)
        .Edge(0, 3, 2, 2);

// The tests send touches at node positions or at empty board points and compare the recorded
// entries with the expected path. Level 1-1 is written from kLevel before each test, whose missing
// edge between 0 and 2 provides the refused move and whose double edge 0 - 3 provides a repeated
// one. Entries returns a copy, so a result does not change with later touches.
class PlayInputTest : public PlayFixture {
protected:
    void SetUp() override { WriteLevel(1, 1, kLevel.Xml()); }
    std::vector<std::int32_t> Entries() { return Stroke().m_vsolve; }
};

TEST_F(PlayInputTest, TouchOnTheBoardSurfaceBeforeAStrokeDoesNothing) {
    Play(1, 1);
    // The press lands away from the nodes. Dragging on to node 1 afterwards must not start a
    // stroke either, so the first node has to be pressed directly.
    harness_.Press(Vec2{900, 700});
    harness_.DragTo(NodePoint(1));
    Release();
    EXPECT_FALSE(Game().Rules()->HasStroke());
    EXPECT_EQ(Game().edge_pointer.Get(), nullptr);
    EXPECT_EQ(PianoNotes(), 0);
}

TEST_F(PlayInputTest, FirstTouchStartsTheStrokeWithItsLabelAndPointerLine) {
    Play(1, 1);
    PressNode(2);
    EXPECT_EQ(Entries(), (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(OnNode("StartLabel", 2));
    EXPECT_EQ(harness_.Get<Text>("StartLabel")->color, GameController::StartLabelColor(NODE_TYPE::YELLOW));
    ASSERT_NE(Game().edge_pointer.Get(), nullptr);
    EXPECT_TRUE(OnNode("CurrentSelected", 2));
    EXPECT_EQ(harness_.Get<Animator>("SelectedEffect")->CurrentClip(), "Burst") << "the node's burst";
    harness_.DragTo(Vec2{700, 700});
    const LineRenderer* line = Game().edge_pointer->GetComponent<LineRenderer>();
    const Vec3 finger = harness_.GetEngine().GetCamera().ScreenToWorldPoint(harness_.ReferenceToScreen({700, 700}));
    EXPECT_NEAR(line->GetPosition(1).x, finger.x, 1e-3f);
    EXPECT_NEAR(line->GetPosition(1).y, finger.y, 1e-3f);
    EXPECT_EQ(line->GetPosition(1).z, -1);
}

TEST_F(PlayInputTest, ThePointerLineShowsOnlyWhileAFingerIsDown) {
    Play(1, 1);
    // The line object is looked up at every call, since it does not exist before the first stroke,
    // and the null check guards the calls on it. The line and the separate pointer object must
    // both be active.
    const auto shown = [&] {
        const GameObject* line = Game().edge_pointer.Get();
        return line != nullptr && line->ActiveInHierarchy() && Game().pointer->ActiveInHierarchy();
    };
    PressNode(0);
    harness_.DragTo(Vec2{700, 700});
    EXPECT_TRUE(shown());
    Release();
    EXPECT_FALSE(shown()) << "lifted: nothing points at the lifted finger";
    harness_.Tap(Vec2{900, 300});
    EXPECT_FALSE(shown()) << "a tap on an empty part of the board";
    PressNode(1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(Entries(), (std::vector<std::int32_t>{0, 1})) << "the stroke went on";
}

TEST_F(PlayInputTest, ARefusedNodeGetsAShakeAndASoftClickAndChangesNoRule) {
    Play(1, 1);
    PressNode(0);
    Release();
    // This is a copy, not a reference, so it keeps the state from before the refused press for
    // comparison.
    const StrokeState before = Stroke();
    const std::size_t shotsBefore = harness_.Audio().shots.size();
    PressNode(2);  // not joined to 0
    EXPECT_EQ(Stroke(), before);
    ASSERT_EQ(harness_.Audio().shots.size(), shotsBefore + 1);
    EXPECT_EQ(harness_.Audio().shots.back().clip, AudioManager::instance->_refuseEffect);
    harness_.RunFrames(2);
    EXPECT_FALSE(OnNode("CurrentSelected", 2)) << "shaking";
    // During the shake the marker is off the node but within the shake's width; the small addition
    // allows for float rounding.
    EXPECT_LT(std::abs(PositionOf("CurrentSelected").x - harness_.Find("2")->GetTransform().Position().x),
              GameController::kRefusalShake + 1e-4f);
    harness_.Advance(GameController::kRefusalSeconds);
    EXPECT_TRUE(OnNode("CurrentSelected", 2)) << "the marker stays on the touched node, as before";

    SecurePlayerPrefs::SetInt(RynData::dataEffect, 0);
    AudioManager::instance->ResetSound();
    Release();
    PressNode(3);  // 0 - 3 is joined: taken
    // The count is taken after the accepted press on 3, so only the refused press on 2 is
    // measured.
    const std::size_t shotsOff = harness_.Audio().shots.size();
    PressNode(2);  // refused, effects off
    EXPECT_EQ(harness_.Audio().shots.size(), shotsOff) << "silent with effects off";
    EXPECT_EQ(Stroke().m_vsolve, (std::vector<std::int32_t>{0, 103}));
}

// Every refused step answers the same way, on a drag as on a press: a node with no line to it, a line
// used up, a one-way line against its arrow.
TEST_F(PlayInputTest, EveryRefusedStepOfADragGetsTheSameCue) {
    struct Case {
        const char* name;
        std::initializer_list<int> before;  // the stroke drawn first, finger kept down
        int refused;
    };
    const Case cases[] = {
        {"no line", {0}, 2},
        {"a used line", {0, 3, 0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(1, 1);
        auto it = c.before.begin();
        PressNode(*it);
        for (++it; it != c.before.end(); ++it) DragToNode(*it);
        const std::vector<std::int32_t> before = Entries();
        const std::size_t shots = harness_.Audio().shots.size();
        DragToNode(c.refused);
        EXPECT_EQ(Entries(), before);
        ASSERT_EQ(harness_.Audio().shots.size(), shots + 1);
        EXPECT_EQ(harness_.Audio().shots.back().clip, AudioManager::instance->_refuseEffect);
        harness_.RunFrames(2);
        EXPECT_FALSE(OnNode("CurrentSelected", Stroke().m_icurrent)) << "shaking";
        Release();
        harness_.Advance(1);
    }
}

TEST_F(PlayInputTest, BackAndForthAlongAnEdgeOffersEachNodeReached) {
    Play(1, 1);
    Draw({0, 3, 0, 3});  // the double edge twice, then nothing left
    // The first pass over the double edge records 103 and the second, back to 0, records 0. The
    // last drag to 3 finds no pass left and adds nothing, which leaves three entries and two
    // segments.
    EXPECT_EQ(Entries(), (std::vector<std::int32_t>{0, 103, 0}));
    EXPECT_EQ(Segments(), 2u);
}

TEST_F(PlayInputTest, ARefusedNodeIsOfferedAgainOnlyAfterAnotherNode) {
    Play(1, 1);
    PressNode(0);
    DragToNode(2);  // not joined to 0: refused
    harness_.DragTo(Vec2{900, 700});
    DragToNode(2);  // still the last node reached: not offered again
    EXPECT_EQ(Entries(), (std::vector<std::int32_t>{0}));
    DragToNode(1);
    // Reaching node 1 makes node 2 a new arrival, so it is offered again, and this time it is
    // accepted because 1 and 2 are joined.
    DragToNode(2);
    EXPECT_EQ(Entries(), (std::vector<std::int32_t>{0, 1, 2}));
}

// Touch down and drag both know a node by the number it carries: renamed nodes (two swapping their
// names) are still offered as the nodes they draw.
TEST_F(PlayInputTest, ANodeIsKnownByItsNumberNotItsName) {
    Play(1, 1);
    Node(0).SetName("2");
    Node(2).SetName("0");
    Node(1).SetName("Board");
    PressNode(0);
    DragToNode(1);
    DragToNode(2);
    EXPECT_EQ(Entries(), (std::vector<std::int32_t>{0, 1, 2}));
}

TEST_F(PlayInputTest, LiftingKeepsTheStrokeAndATouchContinuesIt) {
    Play(1, 1);
    Draw({2, 1});
    // The stroke ends at node 1 after the lift. A press on its neighbour 0 extends it instead of
    // starting a new one, giving the second segment.
    PressNode(0);
    Release();
    EXPECT_EQ(Entries(), (std::vector<std::int32_t>{2, 1, 0}));
    EXPECT_EQ(Segments(), 2u);
}

TEST_F(PlayInputTest, AutomaticResetClearsTheBoardOnRelease) {
    RynData::isAutoReset = true;
    Play(1, 1);
    PressNode(2);
    DragToNode(1);
    // The segment is confirmed before the lift, so that the later count of zero shows a board that
    // was emptied.
    EXPECT_EQ(Segments(), 1u);
    Release();
    harness_.RunFrames(1);
    EXPECT_FALSE(Game().Rules()->HasStroke());
    EXPECT_EQ(Segments(), 0u);
    EXPECT_TRUE(Parked("StartLabel"));
    EXPECT_EQ(Game().edge_pointer.Get(), nullptr);
}

}  // namespace
}  // namespace ryn::test
