// The screenshot run's finger: each stroke lifts at its end, so a tap presses a button and a drag
// drops a block, and the strokes follow one another.
#include "MenuFixture.h"
#include "ZelFixture.h"
#include "app/ScriptedFinger.h"

namespace ryn::test {
namespace {

class ScriptedFingerMenu : public MenuFixture {};
class ScriptedFingerBlocks : public ZelFixture {};

TEST_F(ScriptedFingerMenu, ATapPressesAButton) {
    ASSERT_TRUE(Load(SceneNames::Main));
    harness_.Advance(1);
    const Vec2 settings = harness_.ReferenceToScreen(harness_.ReferencePointOf(*harness_.Find("SettingsButton")));
    ScriptedFinger::Play(harness_.GetEngine(), {{settings}}, 0.25);
    EXPECT_TRUE(RynData::IsSettings);
}

TEST_F(ScriptedFingerBlocks, StrokesOneAfterAnotherDropEveryBlock) {
    Play(1);
    std::vector<std::vector<Vec2>> strokes;
    for (const BlockData& b : Blocks()) {
        const SingleBlockData& cell = b.singleBlockList.front();
        const Vec2 from = harness_.ReferencePointOf(Object(cell.blockObject));
        const Vec2 to =
            harness_.ReferencePointOf(GridCell(b.fitPositionRow + cell.rowId, b.fitPositionColumn + cell.columnId));
        strokes.push_back({harness_.ReferenceToScreen(from), harness_.ReferenceToScreen(to)});
    }
    ASSERT_GE(strokes.size(), 2u);
    ScriptedFinger::Play(harness_.GetEngine(), strokes, 0.25);
    EXPECT_EQ(ZelData::CurrentLevel, 2) << "every block dropped at its fit clears the level";
}

}  // namespace
}  // namespace ryn::test
