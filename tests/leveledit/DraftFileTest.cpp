// The editor's file: every shipped level loads and saves byte for byte, an edit re-counts the lines
// and drops the layout comment, and a file the game refuses is refused with the reader's reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "leveledit/DraftFile.h"
#include "leveledit/EditSession.h"

namespace ryn::leveledit {
namespace {

// Sends level files through LoadDraft and SaveDraft and compares the text byte for byte. FileText
// reads in binary mode, so no line-end translation can hide a difference. One test edits a loaded
// level in an EditSession and undoes its way back to the original text. The others cover levels
// without a stroke and texts that must be refused.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DraftFile, EveryShippedLevelSavesAsItWasRead) {
    int levels = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(RYN_LEVELS_DIR)) {
        if (entry.path().extension() != ".xml") continue;
        const std::string text = FileText(entry.path());
        const DraftLoad load = LoadDraft(text);
        ASSERT_TRUE(load.ok) << entry.path() << ": " << load.reason;
        ASSERT_EQ(SaveDraft(load.draft), text) << entry.path();
        ++levels;
    }
    // Without this total, an empty or incomplete levels directory would pass with little or
    // nothing compared.
    EXPECT_EQ(levels, 680);
}

TEST(DraftFile, AnEditRecountsAndForgetsTheLayoutFamily) {
    const std::string text = FileText(std::filesystem::path(RYN_LEVELS_DIR) / "1" / "30.xml");
    const DraftLoad load = LoadDraft(text);
    ASSERT_TRUE(load.ok);
    EditSession s(load.draft);
    // Only y changes, by 20, which is enough to count as an edit and drop the family.
    ASSERT_TRUE(s.MoveNode(0, load.draft.level.nodeList[0].x, load.draft.level.nodeList[0].y + 20).Done());
    EXPECT_FALSE(s.Current().family.has_value());
    EXPECT_EQ(s.Level().Solution, load.draft.level.Solution) << "a move keeps the stroke";
    ASSERT_TRUE(s.DeleteNode(0).Done());
    EXPECT_TRUE(s.Level().Solution.empty());
    // One undo takes back the deletion and one the move. The equal text shows that the stroke and
    // the family are both restored.
    s.Undo();
    s.Undo();
    EXPECT_EQ(SaveDraft(s.Current()), text);
}

TEST(DraftFile, ALevelWithNoStrokeReadsBackWhateverItsNodes) {
    EditSession s;
    s.PlaceNode(300, 700);
    ASSERT_TRUE(s.DeleteNode(0).Done()) << "the last node goes too";
    // The first draft has no nodes left, the second has two nodes and no line.
    for (const Draft& draft : {s.Current(), LoadDraft("<level><solution>0 1 </solution><graph>2 0 BLUE 300 700 "
                                                      "BLUE 700 700 0 0 0 0 </graph></level>")
                                                .draft}) {
        Draft stroke = draft;
        stroke.level.Solution.clear();
        const std::string text = SaveDraft(stroke);
        const DraftLoad load = LoadDraft(text);
        ASSERT_TRUE(load.ok) << text << ": " << load.reason;
        EXPECT_TRUE(load.draft.level.Solution.empty());
        EXPECT_EQ(SaveDraft(load.draft), text);
    }
}

TEST(DraftFile, RefusesWhatTheGameRefuses) {
    // The texts run from nothing at all to a graph cut off inside its second node.
    const char* bad[] = {
        "",
        "<level><solution>0 </solution><graph>31 0 </graph></level>",
        "<level><solution>0 1 </solution><graph>2 1 BLUE 100 400 RED 500 400 0 1 1 0 </graph></level>",
        "<level><solution>0 1 </solution><graph>2 1 BLUE 100 400 BLUE 500 400 0 3 0 0 </graph></level>",
        "<level><solution>0 1 </solution><graph>2 1 BLUE 100 400 BLUE",
    };
    for (const char* text : bad) {
        const DraftLoad load = LoadDraft(text);
        EXPECT_FALSE(load.ok) << text;
        EXPECT_FALSE(load.reason.empty()) << text;
    }
}

}  // namespace
}  // namespace ryn::leveledit
