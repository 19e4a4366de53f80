// A bought solution or hint on the board: the markers, what the player may touch, undo, and the
// release of the purchase on the clear; the two pop-ups lie over the whole play screen.
#include "PlayFixture.h"
#include "engine/EventSystem.h"
#include "linepuzzle/ColorSet.h"

namespace ryn::test {
namespace {

// Level 1-1 of the test data: solution 2 0 1 2 3 over four nodes.
constexpr int kLevelCode = 1001;

// Each test stores a level code under "data21" for a hint or "data22" for a solution, starts the
// scene, and follows the marker objects from node to node. SetUp calls BindStore before these
// writes, since a first launch would replace them with its own values. A marker counts as shown
// when it lies on a node and as hidden when it is parked off the board.
class PlayHelpTest : public PlayFixture {
protected:
    void SetUp() override {
        CopyLevel(1, 1);
        BindStore();
    }
    Color ColorOf(const char* name) const { return harness_.Get<Image>(name)->color; }
};

TEST_F(PlayHelpTest, SolutionAcceptsOnlyItsNextNodeAndIsUsedUpByTheClear) {
    SecurePlayerPrefs::SetInt("data22", kLevelCode);
    Play(1, 1);
    EXPECT_TRUE(OnNode("Solution", 2));
    EXPECT_TRUE(Parked("Hint"));

    PressNode(0);  // not the solution's start
    PressNode(0);
    Release();
    EXPECT_FALSE(Game().Rules()->HasStroke());
    EXPECT_EQ(Game().edge_pointer.Get(), nullptr);
    EXPECT_EQ(PianoNotes(), 1) << "the wrong start sounds once; touching it again is no new touch";

    // Node 2 starts the solution, so it is accepted and the marker moves on to node 0, the next
    // one. The count stays 0 until a second node is taken.
    PressNode(2);
    EXPECT_TRUE(OnNode("Solution", 0));
    DragToNode(1);  // a neighbour, but not the solution's next node
    EXPECT_EQ(Stroke().m_ididNumSolve, 0);
    DragToNode(0);
    EXPECT_EQ(Stroke().m_ididNumSolve, 1);
    EXPECT_TRUE(OnNode("Solution", 1));
    EXPECT_EQ(ColorOf("Solution"), ColorSet::Node(NODE_TYPE::BLUE));
    EXPECT_TRUE(Parked("CurrentSelected")) << "no current-node marker while a solution is shown";
    Release();

    harness_.Tap("UndoButton");
    EXPECT_EQ(Stroke().m_ididNumSolve, 1) << "undo is off in solution mode";

    // Pressing node 0, where the stroke stopped, picks it up again. The drags to 1, 2 and 3 then
    // complete 2 0 1 2 3.
    PressNode(0);
    DragToNode(1);
    DragToNode(2);
    DragToNode(3);
    EXPECT_TRUE(Game().Rules()->IsCleared());
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data22", -1), 0);
    EXPECT_EQ(RynData::Solution, 0);
    EXPECT_TRUE(Parked("Solution"));
}

TEST_F(PlayHelpTest, ResetStartsTheSolutionAgain) {
    SecurePlayerPrefs::SetInt("data22", kLevelCode);
    Play(1, 1);
    Draw({2, 0, 1});
    harness_.Tap("ResetButton");
    EXPECT_FALSE(Game().Rules()->HasStroke());
    EXPECT_TRUE(OnNode("Solution", 2));
}

TEST_F(PlayHelpTest, HintShowsAtOneSecondHidesAtTheFirstTouchAndReturnsOnReset) {
    SecurePlayerPrefs::SetInt("data21", kLevelCode);
    // Stopping at 0.95 s falls after touch comes on at 0.9 s and before bought help appears at 1.0
    // s. The further 0.1 s reaches 1.05 s.
    Play(1, 1, 0.95);
    EXPECT_TRUE(Parked("Hint"));
    harness_.Advance(0.1);
    EXPECT_TRUE(OnNode("Hint", 2));
    EXPECT_EQ(ColorOf("Hint"), ColorSet::Node(NODE_TYPE::BLUE));

    PressNode(1);  // any node hides it
    Release();
    EXPECT_TRUE(Parked("Hint"));
    harness_.Tap("ResetButton");
    EXPECT_TRUE(OnNode("Hint", 2));

    Draw({2, 0, 1, 2, 3});
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data21", -1), 0);
    EXPECT_EQ(RynData::Hint, 0);
}

TEST_F(PlayHelpTest, HelpBoughtForAnotherLevelIsNotShown) {
    // The codes become 1002, which does not match the 1001 of the level being played, so neither
    // marker leaves its parking place.
    SecurePlayerPrefs::SetInt("data21", kLevelCode + 1);
    SecurePlayerPrefs::SetInt("data22", kLevelCode + 1);
    Play(1, 1);
    EXPECT_TRUE(Parked("Hint"));
    EXPECT_TRUE(Parked("Solution"));
    Draw({2, 0, 1, 2, 3});
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data22", -1), kLevelCode + 1) << "kept until that level is cleared";
}

TEST_F(PlayHelpTest, TheHintAndSolutionPopUpsCoverTheTopBarAndTheBottomButtons) {
    SecurePlayerPrefs::SetInt("data3", 10);
    for (const std::string popup : {"Hint", "Solution"}) {
        SCOPED_TRACE(popup);
        Play(1, 1);
        ASSERT_TRUE(harness_.Tap(popup + "Button"));
        harness_.RunFrames(2);
        for (const char* below : {"UndoButton", "ResetButton", "PauseButton"}) {
            SCOPED_TRACE(below);
            const GameObject* object = harness_.Find(below);
            ASSERT_NE(object, nullptr);
            // The raycast takes screen coordinates, so the button's reference point is converted
            // first. The topmost object there must be the pop-up's backdrop, which means a touch
            // at that point meets the backdrop before the button.
            const Vec2 at = harness_.ReferenceToScreen(harness_.ReferencePointOf(*object));
            const GameObject* top = harness_.GetEngine().GetEvents().RaycastTopmost(at);
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->Name(), popup + "MenuBackdrop");
        }
    }
}

}  // namespace
}  // namespace ryn::test
