// A level built in the editor, played in the play scene: its results record nothing (no world
// progress, no coins) and lead back to the editor with the level open again.
#include <chrono>
#include <thread>

#include "PlayFixture.h"
#include "editor/EditorController.h"
#include "engine/Engine.h"

namespace ryn::test {
namespace {

// One test follows a level through the whole loop: built by touch in the editor, judged, played in
// the play scene, and opened again in the editor. The editor must reach a verdict before it lets
// the level be played, so the test waits for it between drawing and playing. Coins and world
// progress are compared with their values before the play, to show that the results leave them
// alone.
class EditorPlayTest : public PlayFixture {
protected:
    EditorController& Editor() { return *harness_.Get<EditorController>("GameController"); }
    void Tap(Vec2 at) {
        harness_.Tap(at);
        harness_.RunFrames(1);
    }
    void Drag(Vec2 from, Vec2 to) {
        harness_.Press(from);
        harness_.DragTo(to);
        harness_.Release();
        harness_.RunFrames(1);
    }
    void AwaitVerdict() {
        // Gives up after 2000 rounds, at least 4 s of real time, without failing by itself. The
        // check for the play scene then fails instead.
        for (int i = 0; i < 2000 && !Editor().CurrentVerdict(); ++i) {
            harness_.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::string Scene() { return harness_.GetEngine().ActiveSceneName(); }
};

TEST_F(EditorPlayTest, ABuiltLevelPlaysToResultsThatRecordNothingAndLeadBack) {
    BindStore();
    const int coins = SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0);
    ASSERT_TRUE(Load("Editor"));
    // Tapped on an empty board to see the refusal. The same button is accepted once the level has
    // a verdict.
    harness_.Tap("EditorPlay");
    EXPECT_EQ(TextOf("Problem"), "Only a level that can be cleared can be played");
    // Three nodes and three lines make a closed triangle, which can be drawn in one stroke.
    Tap({300, 700});
    Tap({780, 700});
    Tap({540, 1200});
    Drag({300, 700}, {780, 700});
    Drag({780, 700}, {540, 1200});
    Drag({540, 1200}, {300, 700});
    AwaitVerdict();
    harness_.Tap("EditorPlay");
    harness_.Advance(1.0);
    ASSERT_EQ(Scene(), SceneNames::Play);
    harness_.Advance(kStarted);
    EXPECT_EQ(TextOf("Level"), "level-1");
    EXPECT_TRUE(std::filesystem::exists(harness_.DataFolder() / EditorController::kFolder / "level-1.xml"));
    // Around the triangle and back to node 0, so that the third line is drawn too.
    Draw({0, 1, 2, 0});
    harness_.Advance(0.3);
    EXPECT_EQ(TextOf("ClearedLevel"), "level-1");
    EXPECT_EQ(TextOf("StarNote"), "Your own level: well drawn!");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data51", 1), 1) << "no world progress";
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0), coins);

    ASSERT_TRUE(harness_.Tap("Next"));
    harness_.Advance(1.0);
    ASSERT_EQ(Scene(), SceneNames::Editor);
    // The three nodes and the name show that the same level came back, not an empty one.
    EXPECT_EQ(Editor().Session().Level().numNode, 3);
    EXPECT_EQ(Editor().Name(), "level-1");
}

}  // namespace
}  // namespace ryn::test
