// Edge cases of the block board (a level without blocks, the debug views of the grids) and the
// cloud save after a clear.
#include <gtest/gtest.h>

#include <memory>

#include "ZelFixture.h"
#include "blockpuzzle/ZelGridView.h"
#include "cloud/SavedGames.h"
#include "engine/Text.h"
#include "platform/LocalGameServices.h"
#include "platform/ScriptedGameServices.h"
#include "state/RynData.h"
#include "support/TestServices.h"

namespace ryn::test {
namespace {

// Runs block levels through the real play scene and reads the static ZelData grids afterwards,
// first for an empty level, the grid debug views and leftovers between two loads, then for the
// cloud save. The grids outlive a scene load, so one level can leave values for the next. The
// cloud tests stack a scripted service on a local one, play level 10 to its clear, and look for
// the new progress and the reward in the last committed bytes.
class ZelBoardEdge : public ZelFixture {};

TEST_F(ZelBoardEdge, ALevelWithoutBlocksSlidesInAndLetsTouchOn) {
    // The shipped levels are copied over the folder here, so this has to come before WriteLevel:
    // the other way round, the copy would replace the test's own level 7.
    UseOwnLevels();
    // The rectangle runs from row 2, column 0 to row 2, column 1; its two cells both hold 3, which
    // is why MapData[2][1] is 3 below. The last line gives no blocks.
    WriteLevel(7, "2 0 2 1\n1 1\n3 3\n0\n");
    Play(7);
    EXPECT_FALSE(harness_.Logged("could not be loaded"));
    EXPECT_TRUE(ZelData::touchEnabled);
    EXPECT_EQ(ZelData::NumBlock, 0);
    EXPECT_EQ(ZelData::MapData[2][1], 3);
}

TEST_F(ZelBoardEdge, DebugViewsShowTheGridsCellByCell) {
    Play(2);
    Engine& engine = harness_.GetEngine();
    for (const bool shape : {false, true}) {
        GameObject& view = engine.CreateUIObject(shape ? "Shape" : "Values");
        // 240 cells stand for 20 rows of 12 columns, row by row: cell 25 shows row 25 / 12 = 2,
        // column 25 % 12 = 1.
        for (int i = 0; i < 240; ++i) engine.CreateUIObject("Cell", &view).AddComponent<Text>();
        if (shape)
            view.AddComponent<Zel_MapShape>();
        else
            view.AddComponent<Zel_MapData>();
    }
    harness_.RunFrames(2);
    const ZelGrid& values = ZelData::MapData;
    const auto texts = harness_.Find("Values")->GetComponentsInChildren<Text>();
    const auto shapes = harness_.Find("Shape")->GetComponentsInChildren<Text>();
    ASSERT_EQ(texts.size(), 240u);
    for (int i = 0; i < 240; ++i) {
        EXPECT_EQ(texts[i]->GetText(), std::to_string(values[i / 12][i % 12])) << i;
        EXPECT_EQ(shapes[i]->GetText(), std::to_string(ZelData::MapShapeData[i / 12][i % 12])) << i;
    }
}

TEST_F(ZelBoardEdge, ALoadClearsWhatTheLevelBeforeLeftOutsideItsRectangle) {
    Play(20);
    Play(1);
    const CellRect r = ZelData::MapRect();
    for (int row = 0; row < ZelData::Row; ++row) {
        for (int col = 0; col < ZelData::Column; ++col) {
            if (r.Contains(row, col)) continue;
            EXPECT_EQ(ZelData::MapShapeData[row][col], 0) << row << "," << col;
            // A block waiting outside the rectangle adds its value to MapData there, so a cell
            // under one may rightly be nonzero and is left out of the sum check.
            bool underABlock = false;
            for (const BlockData& b : Blocks()) {
                for (const SingleBlockData& c : b.singleBlockList) {
                    underABlock = underABlock ||
                                  (b.PositionRow + c.rowId == row && b.PositionColumn + c.columnId == col);
                }
            }
            if (!underABlock) {
                EXPECT_EQ(ZelData::MapData[row][col], 0) << row << "," << col;
            }
        }
    }
}

// Signed in to the local game services behind the test double, with the cloud save bound.
class ZelCloud : public ZelFixture {
protected:
    ZelCloud() {
        Engine& engine = harness_.GetEngine();
        local_ = std::make_unique<LocalGameServices>(LocalGameServicesOptions{}, engine.GetMainThread(),
                                                     engine.GetLog(), harness_.Clock());
        services_ = std::make_unique<ScriptedGameServices>(*local_, engine.GetMainThread());
        run_ = std::make_unique<TestServices>(engine, TestServices::Given{.games = services_.get()});
    }

    // Declaration order matters: services_ refers to local_, and run_ holds a pointer to
    // services_. Members are destroyed in reverse, so each user goes before what it uses.
    std::unique_ptr<LocalGameServices> local_;
    std::unique_ptr<ScriptedGameServices> services_;
    std::unique_ptr<TestServices> run_;
};

TEST_F(ZelCloud, AClearSavesToTheCloudWithItsRewardAndAReplayDoesNot) {
    StartedBefore();
    services_->SignIn({});
    harness_.RunFrames(2);
    ASSERT_TRUE(services_->IsSignedIn());
    SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, 10);
    Play(10);
    DragEveryBlockToItsFit();
    harness_.Advance(kClearShown);
    ASSERT_FALSE(services_->CommittedData().empty());
    const auto& bytes = services_->CommittedData().back();
    const std::string record(bytes.begin(), bytes.end());
    // Both entries must be in the same last commit; a save made before the reward was stored would
    // lack the second.
    EXPECT_NE(record.find("\"Zel_ClearedLevel\":11"), std::string::npos) << record;
    EXPECT_NE(record.find("\"Zel_GetStar10\":1"), std::string::npos) << "saved after the reward: " << record;

    // Progress is now 11, so clearing level 3 moves nothing forward and the number of commits must
    // stay as counted here.
    const std::size_t commits = services_->CommittedData().size();
    Play(3);
    DragEveryBlockToItsFit();
    harness_.Advance(kClearShown);
    EXPECT_EQ(services_->CommittedData().size(), commits) << "a replay below the progress saves nothing";
}

}  // namespace
}  // namespace ryn::test
