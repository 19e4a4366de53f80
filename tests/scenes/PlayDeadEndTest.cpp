// The dead-end notice in the running play scene: the Undo button pulses once the stroke cannot clear,
// the note shows the first time in a run only, undo ends the pulse, and solution mode stays silent.
#include <chrono>

#include "PlayFixture.h"
#include "SceneLevel.h"
#include "engine/Text.h"
#include "linepuzzle/DeadEndWatch.h"

namespace ryn::test {
namespace {

// A triangle 0 - 2 - 3 with a tail 0 - 1. A stroke can clear only from 0 or 1 (the odd nodes); from 0,
// going down the tail first strands it. Every stroke the test draws on the way to that one can clear,
// so no earlier verdict can spend the run's one note, however the search thread is scheduled.
const SceneLevel kTailed =
    SceneLevel({{"BLUE", 540, 900}, {"BLUE", 540, 500}, {"BLUE", 300, 1300}, {"BLUE", 780, 1300}})
        .Edge(0, 1, 1, 1)
        .Edge(0, 2, 1, 1)
        .Edge(2, 3, 1, 1)
        .Edge(3, 0, 1, 1)
        .EdgeCount(4);

class PlayDeadEndTest : public PlayFixture {
protected:
    void SetUp() override { WriteLevel(1, 1, kTailed.Xml()); }
    DeadEndWatch& Watch() { return *harness_.GetEngine().FindObjectOfType<DeadEndWatch>(); }
    // Frames until the watch has a verdict on the stroke as it is (the search runs on its own thread).
    void AwaitVerdict() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        harness_.RunFrames(1);
        while (std::chrono::steady_clock::now() < deadline && Watch().Deciding()) harness_.RunFrames(1);
        harness_.Advance(0.3);  // into the pulse
    }
    float UndoScale() { return harness_.Find("UndoButton")->GetTransform().LocalScale().x; }
    bool NoteShown() { return Watch().note->ActiveInHierarchy(); }
};

TEST_F(PlayDeadEndTest, ADeadEndPulsesUndoAndTheFirstOneInARunShowsTheNote) {
    Play(1, 1);
    Draw({0, 2});
    AwaitVerdict();
    EXPECT_FALSE(Watch().AtDeadEnd());
    EXPECT_EQ(UndoScale(), 1);
    EXPECT_FALSE(NoteShown());

    Game().Undo();  // the first step back: the board resets
    Draw({0, 1});
    AwaitVerdict();
    EXPECT_TRUE(Watch().AtDeadEnd());
    EXPECT_GT(UndoScale(), 1) << "the Undo button pulses";
    ASSERT_TRUE(NoteShown());
    EXPECT_EQ(Watch().note->GetComponent<Text>()->GetText(), "No way on from here: undo or reset");
    harness_.Advance(DeadEndWatch::kNoteSeconds);
    EXPECT_FALSE(NoteShown()) << "the note goes after a while";

    Game().Undo();
    Game().Undo();  // back to no stroke
    harness_.RunFrames(2);
    EXPECT_FALSE(Watch().AtDeadEnd());
    EXPECT_EQ(UndoScale(), 1);
    Draw({0, 1});
    AwaitVerdict();
    EXPECT_TRUE(Watch().AtDeadEnd());
    EXPECT_FALSE(NoteShown()) << "once in a run";
}

TEST_F(PlayDeadEndTest, SolutionModeStaysSilent) {
    BindStore();
    SecurePlayerPrefs::SetInt(RynData::dataSolutionLevel, 1001);
    Play(1, 1);
    harness_.RunFrames(30);
    EXPECT_FALSE(Watch().AtDeadEnd());
    EXPECT_EQ(UndoScale(), 1);
    EXPECT_FALSE(NoteShown());
}

}  // namespace
}  // namespace ryn::test
