// The editor scene through its real builder: a scripted sequence of taps and drags builds a known
// level whose saved file equals a small golden file, undoing and redoing every edit gives the same
// file, and a file the game refuses is refused with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "SceneFixture.h"
#include "app/LevelFileOpen.h"
#include "editor/EditorController.h"
#include "editor/EditorLevelList.h"
#include "editor/OwnLevelFiles.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "linepuzzle/LinePalette.h"
#include "state/SceneNames.h"

namespace ryn::test {
namespace {

// Plays the editor by scripted touches and judges it by what a player or the disk would show:
// label texts, drawn items, the session's level and saved files. Files are read whole and in
// binary, so a comparison with the golden file is byte for byte. The drag and point-tap helpers
// end with a frame, so the scene has acted on the touch before a check looks. Saving through the
// helper first waits for the verdict on the level, which a worker finds in real time while the
// harness runs frames. Coordinates have y growing upwards.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class EditorSceneTest : public SceneFixture {
protected:
    // Looked up anew at each call, so it is the controller of the scene that is loaded now. Its
    // object is called "GameController", and a scene without it must not call this.
    EditorController& Editor() { return *harness_.Get<EditorController>("GameController"); }

    // What the gesture does depends on where it ends: from node to node it draws a line, from a
    // node to an empty place it moves the node.
    void Drag(Vec2 from, Vec2 to) {
        harness_.Press(from);
        harness_.DragTo(to);
        harness_.Release();
        harness_.RunFrames(1);
    }
    void Tap(Vec2 at) {
        harness_.Tap(at);
        harness_.RunFrames(1);
    }
    // Frames until the whole verdict on the level as it is now, grade and all, has come from the worker.
    bool Decided() {
        // Any verdict but Clearable is complete as soon as it is there. A Clearable one counts
        // only once it is graded, because the grade may come after the verdict itself.
        const auto& v = Editor().CurrentVerdict();
        return v && (v->kind != leveledit::VerdictKind::Clearable || v->graded);
    }
    void AwaitVerdict() {
        // At most 2000 rounds, each sleeping at least 2 ms, so the worker gets 4 s or more of real
        // time. Frames alone would pass too quickly for it. The loop ends early once the verdict
        // is whole.
        for (int i = 0; i < 2000 && !Decided(); ++i) {
            harness_.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT leaves only this helper, so the calling test still goes on.
        ASSERT_TRUE(Editor().CurrentVerdict().has_value());
    }
    std::string Shown(const char* object) { return harness_.Get<Text>(object)->GetText(); }
    std::string SavedFile() {
        // Waiting first makes each save happen at the same stage of the level check, however fast
        // the worker is.
        AwaitVerdict();
        const std::optional<std::filesystem::path> path = Editor().Save();
        EXPECT_TRUE(path.has_value());
        // A failed save gives an empty string, so the caller's comparison is still made and no
        // empty optional is dereferenced.
        return path ? FileText(*path) : std::string{};
    }
};

TEST_F(EditorSceneTest, AScriptedBuildSavesTheGoldenFileAndUndoRedoKeepsIt) {
    ASSERT_TRUE(Load("Editor"));
    EXPECT_EQ(BackKeyObjects(), 1);
    Tap({300, 700});
    Tap({780, 700});
    Tap({540, 1200});
    Drag({300, 700}, {780, 700});
    // The line buttons set the kind of the lines drawn after them. Choosing a kind is no edit, so
    // these taps do not appear in the undo count below.
    harness_.Tap("EditorDouble");
    Drag({780, 700}, {540, 1200});
    harness_.Tap("EditorOneWay");
    Drag({540, 1200}, {300, 700});
    Drag({540, 1200}, {540, 1300});  // moved up
    const std::string golden = FileText(std::filesystem::path(RYN_TEST_DATA_DIR) / "editor-golden.xml");
    EXPECT_EQ(SavedFile(), golden);
    EXPECT_EQ(Shown("Verdict"), "Can be cleared: 3 ways, difficulty 3");
    harness_.Tap("EditorShowWay");
    harness_.Advance(2.0);
    // The way crosses the plain line once, the double line twice and the one-way line once: 1 + 2
    // + 1 = 4.
    EXPECT_EQ(harness_.Find("Strokes")->Children().size(), 4u) << "one segment per crossing of the way";

    int edits = 0;
    for (; Editor().Session().CanUndo(); ++edits) harness_.Tap("EditorUndo");
    // Three nodes, three lines and one move make 7. The move counts as a single edit.
    EXPECT_EQ(edits, 7);
    EXPECT_EQ(Editor().Session().Level().numNode, 0);
    // Redoing exactly as many steps as were undone must bring back the same level, down to the
    // bytes of its file.
    for (int i = 0; i < edits; ++i) harness_.Tap("EditorRedo");
    harness_.RunFrames(1);
    EXPECT_EQ(SavedFile(), golden);
}

TEST_F(EditorSceneTest, SavedLevelsAreRenamedDeletedAndOpenedFromTheList) {
    ASSERT_TRUE(Load("Editor"));
    Tap({300, 700});
    // A level that has no name yet is saved as "level-1", the name the checks further down look
    // for.
    ASSERT_TRUE(Editor().Save().has_value());
    const std::string golden = FileText(std::filesystem::path(RYN_TEST_DATA_DIR) / "editor-golden.xml");
    // Write gives a value that tests false on success. The file goes straight into the folder
    // before the list is opened, so the list finds it beside "level-1".
    ASSERT_FALSE(OwnLevelFiles::Write(Editor().Folder(), "built", golden));
    harness_.Tap("EditorLevels");
    const EditorLevelList& list = *harness_.Get<EditorLevelList>("LevelsPanel");
    // The buttons of a row carry its index in the list, and a rename or delete can shift the rows,
    // so the index is searched again at each call. A name that is not listed gives the size of the
    // list, one past the last row.
    const auto row = [&](const std::string& name) {
        const auto& names = list.Names();
        return std::to_string(std::find(names.begin(), names.end(), name) - names.begin());
    };
    ASSERT_EQ(list.Names().size(), 2u);

    Engine& engine = harness_.GetEngine();
    harness_.Tap("LevelRename" + row("built"));
    // The field starts with the old name, so five backspaces remove "built" before the new name is
    // typed. The line break at the end confirms it. Korean letters are allowed in a name.
    for (const char* typed : {"\b", "\b", "\b", "\b", "\b", "my 레벨", "\n"}) engine.InjectText(typed);
    EXPECT_TRUE(std::filesystem::exists(OwnLevelFiles::PathOf(Editor().Folder(), "my 레벨")));
    EXPECT_FALSE(std::filesystem::exists(OwnLevelFiles::PathOf(Editor().Folder(), "built")));
    harness_.Tap("LevelRename" + row("my 레벨"));
    // Typed behind the name already in the field, this asks for "my 레벨/x". The slash is refused,
    // and the file keeps its old name.
    for (const char* typed : {"/x", "\n"}) engine.InjectText(typed);
    EXPECT_EQ(Shown("LevelsNote"), "A name is letters, digits, spaces, - and _");
    EXPECT_TRUE(std::filesystem::exists(OwnLevelFiles::PathOf(Editor().Folder(), "my 레벨")));

    // The index is kept in a variable because deleting takes two taps on the same row: the first
    // only turns the label into a question, the second removes the file.
    const std::string first = row("level-1");
    harness_.Tap("LevelDelete" + first);
    EXPECT_EQ(Shown(("LevelDelete" + first + "Label").c_str()), "Sure?");
    EXPECT_TRUE(std::filesystem::exists(OwnLevelFiles::PathOf(Editor().Folder(), "level-1")));
    harness_.Tap("LevelDelete" + first);
    EXPECT_FALSE(std::filesystem::exists(OwnLevelFiles::PathOf(Editor().Folder(), "level-1")));
    ASSERT_EQ(list.Names().size(), 1u);

    // One level is left, so it is row 0. It holds the golden level's 3 nodes under its new name,
    // and opening it also closes the list.
    harness_.Tap("LevelOpen0");
    harness_.RunFrames(1);
    EXPECT_EQ(Editor().Session().Level().numNode, 3);
    EXPECT_EQ(Editor().Name(), "my 레벨");
    EXPECT_FALSE(list.GetGameObject().ActiveSelf());
    harness_.Tap("EditorLevels");
    harness_.Advance(0.6);  // past the back key's guard after the last press
    harness_.PressBack();
    harness_.RunFrames(2);
    EXPECT_FALSE(list.GetGameObject().ActiveSelf()) << "the back key closes the list";
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Editor) << "and only the list";
}

TEST_F(EditorSceneTest, BrokenRulesAreMarkedWithTheFirstReasonAndClearedByTheFix) {
    ASSERT_TRUE(Load("Editor"));
    Tap({300, 700});
    // Only 140 from the first node, which breaks the distance rule. Both nodes of the pair are
    // marked, hence two marks.
    Tap({440, 700});
    harness_.RunFrames(1);
    // Destroyed marks can still be among the children for a while, so only the live ones are
    // counted.
    const auto marks = [&] {
        int live = 0;
        for (const GameObject* m : harness_.Find("Marks")->Children()) live += m->IsDestroyed() ? 0 : 1;
        return live;
    };
    EXPECT_EQ(marks(), 2);
    EXPECT_EQ(Shown("Problem"), "These nodes are too close together");
    // Moving the second node puts the two 400 apart. The marks and the message go without any
    // further press.
    Drag({440, 700}, {700, 700});
    harness_.RunFrames(1);
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(Shown("Problem"), "");
}

// The mark of a line lies under the line and is wider, so the line's own colour still shows in it.
TEST_F(EditorSceneTest, AMarkedLineKeepsItsOwnColourOverItsMark) {
    ASSERT_TRUE(Load("Editor"));
    Tap({300, 700});
    Tap({780, 700});
    // This node lies 30 above the straight line between the other two and 240 to the side of each.
    // The nodes alone break no distance rule, and only the line drawn next causes the problem.
    Tap({540, 730});
    harness_.Tap("EditorOrange");
    Drag({300, 700}, {780, 700});
    harness_.RunFrames(1);
    ASSERT_EQ(Shown("Problem"), "This line passes too close to a node it does not join");
    DrawList frame;
    harness_.GetEngine().BuildDrawList(frame);
    // Gives the index of the first line item of that colour, or the size of the list if there is
    // none. That is why the ASSERT_LT checks below prove that both lines were drawn.
    const auto lineIn = [&](Color color) {
        for (std::size_t i = 0; i < frame.items.size(); ++i) {
            const DrawItem& item = frame.items[i];
            if (item.kind == DrawItem::Kind::Line && item.line.fromColor == color) return i;
        }
        return frame.items.size();
    };
    const std::size_t mark = lineIn(Editor().markColor);
    const std::size_t orange = lineIn(LinePalette::Edges[2]);
    ASSERT_LT(mark, frame.items.size());
    ASSERT_LT(orange, frame.items.size());
    // Items are drawn in list order, so the smaller index lies underneath.
    EXPECT_LT(mark, orange) << "the mark is drawn first, under the line";
    EXPECT_GT(frame.items[mark].line.fromWidth, frame.items[orange].line.fromWidth);
}

TEST_F(EditorSceneTest, TheGridButtonSnapsAndSaysSo) {
    ASSERT_TRUE(Load("Editor"));
    harness_.Tap("EditorGrid");
    EXPECT_EQ(Shown("EditorGridLabel"), "Grid ✓");
    // With the grid on, the node lands on the nearest grid point: 305 becomes 320 and 713 becomes
    // 720.
    Tap({305, 713});
    EXPECT_EQ(Editor().Session().Level().nodeList.at(0).x, 320);
    EXPECT_EQ(Editor().Session().Level().nodeList.at(0).y, 720);
    harness_.Tap("EditorGrid");
    EXPECT_EQ(Shown("EditorGridLabel"), "Grid");
}

TEST_F(EditorSceneTest, ShareSavesAndHandsTheBoardsPictureAndTheFileToTheDevice) {
    ASSERT_TRUE(Load("Editor"));
    Tap({300, 700});
    // Nothing was saved before, so sharing has to save the level itself, under "level-1". The
    // picture lies beside the level file with the same name and the ending .png.
    harness_.Tap("EditorShare");
    const std::filesystem::path file = OwnLevelFiles::PathOf(Editor().Folder(), "level-1");
    ASSERT_EQ(harness_.Device().sharedImages.size(), 1u);
    EXPECT_EQ(harness_.Device().sharedImages[0], std::filesystem::path(file).replace_extension(".png"));
    EXPECT_TRUE(std::filesystem::exists(harness_.Device().sharedImages[0]));
    EXPECT_EQ(harness_.Device().sharedTexts[0], "A level I built in Ryn: " + file.string());
}

TEST_F(EditorSceneTest, AFileDroppedOnTheWindowOpensInTheEditorOrIsRefusedThere) {
    // Registered on the engine and not on a scene, so a drop works while "Main" is active and
    // leads from there into the editor.
    OpenDroppedLevelFiles(harness_.GetEngine());
    ASSERT_TRUE(Load("Main"));
    harness_.GetEngine().InjectFileDrop(std::filesystem::path(RYN_ASSET_DIR) / "Levels" / "6" / "100.xml");
    harness_.Advance(1.0);
    ASSERT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Editor);
    EXPECT_EQ(Editor().Session().Level().numNode, 17);
    // The level takes its name from the file name without the ending.
    EXPECT_EQ(Editor().Name(), "100");

    const std::filesystem::path bad = harness_.DataFolder() / "notes.xml";
    // The graph announces 2 nodes but stops after the first colour. The temporary stream closes at
    // the end of this statement, so the file is complete before it is dropped.
    std::ofstream(bad) << "<level><graph>2 1 BLUE</graph></level>";
    harness_.GetEngine().InjectFileDrop(bad);
    harness_.Advance(1.0);
    // A refused drop leaves the editor with an empty level, not with the 17 nodes of the file
    // dropped before.
    EXPECT_EQ(Editor().Session().Level().numNode, 0);
    EXPECT_NE(Shown("Problem").find("This file is not a level the game can read"), std::string::npos);
    EXPECT_TRUE(harness_.Logged("notes.xml refused"));
}

TEST_F(EditorSceneTest, ARefusedFileSaysWhyAndKeepsTheLevel) {
    ASSERT_TRUE(Load("Editor"));
    Tap({300, 700});
    // Open answers false and changes nothing in the session, so the one node tapped before is
    // still there.
    EXPECT_FALSE(Editor().Open("<level><graph>2 1 BLUE</graph></level>", "broken"));
    EXPECT_EQ(Editor().Session().Level().numNode, 1);
    EXPECT_NE(Shown("Problem").find("This file is not a level the game can read"), std::string::npos);
}

}  // namespace
}  // namespace ryn::test
