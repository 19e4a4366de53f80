// The block play scene through its real builder: the board and blocks as generated, a play by
// dragging to a clear with the progress and reward rules, the reset, a refused level file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ZelFixture.h"
#include "blockpuzzle/BlockColor.h"
#include "blockpuzzle/BlockController.h"
#include "blockpuzzle/GuideColorSelect.h"
#include "blockpuzzle/HeldBlockLook.h"
#include "blockpuzzle/Zel_MenuController.h"
#include "coins/StarCoins.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "state/GameLinks.h"
#include "state/RynData.h"

namespace ryn::test {
namespace {

// Plays block levels by pressing and dragging in the real scene, then checks the static ZelData,
// the stored preferences and the objects on screen. A play loads the scene, waits out the entrance
// slide and drops blocks at their fit positions; the last fitting drop turns touch off and moves
// CurrentLevel on at once, while the clear show needs more time to run. Checks on the rules can
// therefore follow the drop directly, but those on menus, stored progress and rewards come after
// time has been advanced. Later tests cover hints, the back key, links, the capture and other
// screen shapes.
class ZelPlay : public ZelFixture {};

TEST_F(ZelPlay, BuildsTheBoardAndEveryBlockWithItsCopies) {
    Play(12);
    EXPECT_EQ(BackKeyObjects(), 1);
    EXPECT_TRUE(ZelData::touchEnabled);
    ASSERT_EQ(static_cast<int>(Blocks().size()), ZelData::NumBlock);
    for (const BlockData& b : Blocks()) {
        for (const auto* prefix : {"Block_", "ShadowBlock_", "HintBlock_"}) {
            EXPECT_NE(harness_.Find(ZelNames::Numbered(prefix, b.blockId)), nullptr) << prefix << b.blockId;
        }
        // A block's container sits on the grid cell of its top-left corner, so the two world
        // positions must agree before anything is dragged.
        const Vec3 home = GridCell(b.initialPositionRow, b.initialPositionColumn).GetTransform().Position();
        const Vec3 at = harness_.Find(ZelNames::Numbered("Block_", b.blockId))->GetTransform().Position();
        EXPECT_NEAR(at.x, home.x, 1e-4);
        EXPECT_NEAR(at.y, home.y, 1e-4);
        for (const SingleBlockData& cell : b.singleBlockList) {
            EXPECT_FLOAT_EQ(Object(cell.blockObject).GetComponent<Image>()->color.a, ZelData::BlockOpacity);
        }
    }
    EXPECT_EQ(ZelData::MapDataInit, ZelData::MapData) << "the starting sums are recorded";
}

TEST_F(ZelPlay, DraggingEveryBlockToItsFitClearsAndStoresTheProgress) {
    StartedBefore();
    Play(1);
    DragEveryBlockToItsFit();
    // These two hold right after the last drop, before any time passes: input is closed during the
    // show, and the level number already points to the next one.
    EXPECT_FALSE(ZelData::touchEnabled);
    EXPECT_EQ(ZelData::CurrentLevel, 2);
    harness_.Advance(kClearShown);
    EXPECT_FLOAT_EQ(GroupAlpha("ClearMenu"), 1);
    EXPECT_FLOAT_EQ(GroupAlpha("Clear"), 1);
    // The default of 1 stands for a player who has cleared nothing, so reading 2 proves that the
    // value was stored.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::Zel_ClearedLevel, 1), 2);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::Zel_GetStar10, 0), 0);

    ASSERT_TRUE(harness_.Tap("Next"));
    harness_.RunFrames(3);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Zel_Play);
}

// Gives `object` and everything under it one name, so nothing in it can be found by its own.
void RenameAll(GameObject& object) {
    object.SetName("Renamed");
    for (GameObject* child : object.Children()) RenameAll(*child);
}

// No object of the board is found by its name: with the grid and the guide renamed before the level
// is laid out, and the block copies as soon as they are made, the board is painted, the guide's
// swatches take their colours, and a lift with its shadow and hint, a reset and the clear show all
// reach their objects.
TEST_F(ZelPlay, NoObjectOfTheBoardIsFoundByItsName) {
    ZelData::CurrentLevel = 1;
    ASSERT_TRUE(Load(SceneNames::Zel_Play));
    std::vector<GameObject*> cells;  // taken while the names still lead to them, row by row
    for (int r = 0; r < ZelData::Row; ++r) {
        for (int c = 0; c < ZelData::Column; ++c) cells.push_back(&GridCell(r, c));
    }
    // The pointers were collected row by row, so row 2, column 1 is at 2 * 12 + 1 = 25. From here
    // on the cells are reached by pointer, since GridCell looks them up by name.
    auto cell = [&](int r, int c) -> GameObject& { return *cells[static_cast<std::size_t>(r * ZelData::Column + c)]; };
    GameObject& board = *cells.front()->Parent();
    GameObject& guide = *harness_.Find("Tutorial1");
    RenameAll(board);
    RenameAll(guide);
    harness_.Advance(0.15);  // the copies are made at 0.1 s
    // The copies did not exist at the first renaming. This second pass catches them 0.05 s after
    // they are made, while the entrance slide is still running.
    RenameAll(board);
    harness_.Advance(kStarted - 0.15);

    ASSERT_TRUE(ZelData::touchEnabled);
    EXPECT_GT(cell(ZelData::MapRowMin, ZelData::MapColumnMin).GetComponent<Image>()->color.a, 0) << "painted";
    const auto swatches = guide.GetComponentsInChildren<GuideColorSelect>();
    EXPECT_EQ(swatches.size(), 4u);
    for (const GuideColorSelect* swatch : swatches) {
        EXPECT_GT(swatch->GetComponent<Image>()->color.a, 0) << "painted";
    }
    const auto& controller = *harness_.GetEngine().FindObjectOfType<BlockController>();
    EXPECT_GT(controller.right, controller.left) << "the drag area is set";

    auto& menu = *harness_.GetEngine().FindObjectOfType<Zel_MenuController>();
    menu.Hint();
    const BlockData& b = Blocks()[0];
    // The containers are reached through the ids kept in the block data and then the parent,
    // because their names are gone by now.
    GameObject& block = *Object(b.singleBlockList.front().blockObject).Parent();
    GameObject& shadow = *Object(b.shadowBlockList.front().blockObject).Parent();
    GameObject& hint = *Object(b.hintBlockList.front().blockObject).Parent();
    const SingleBlockData& first = b.singleBlockList.front();
    harness_.Press(harness_.ReferencePointOf(Object(first.blockObject)));
    // This is the live child list, read while the block is held. The last three children are then
    // hint, shadow and block, in that order from back to front.
    const auto& order = board.Children();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[order.size() - 3], &hint) << "the hint is raised under the lifted block";
    EXPECT_EQ(order[order.size() - 2], &shadow);
    harness_.DragTo(
        harness_.ReferencePointOf(cell(b.fitPositionRow + first.rowId, b.fitPositionColumn + first.columnId)), 8);
    harness_.Release();
    const Vec3 fit = cell(b.fitPositionRow, b.fitPositionColumn).GetTransform().Position();
    EXPECT_NEAR(shadow.GetTransform().Position().x, fit.x, 1e-4) << "the shadow snapped to the fit";
    EXPECT_NEAR(block.GetTransform().Position().y, fit.y, 1e-4) << "the block landed on its shadow";

    menu.Reset();
    harness_.Advance(0.8);
    const Vec3 home = cell(b.initialPositionRow, b.initialPositionColumn).GetTransform().Position();
    EXPECT_NEAR(block.GetTransform().Position().x, home.x, 1e-4) << "the reset brought the block home";
    EXPECT_NEAR(shadow.GetTransform().Position().x, home.x, 1e-4);

    // DragBlock would look up its target cell by name and find nothing after the renaming, so the
    // same drag is spelled out here with the saved pointers.
    for (const BlockData& each : Blocks()) {
        const SingleBlockData& one = each.singleBlockList.front();
        harness_.Press(harness_.ReferencePointOf(Object(one.blockObject)));
        harness_.DragTo(
            harness_.ReferencePointOf(cell(each.fitPositionRow + one.rowId, each.fitPositionColumn + one.columnId)), 8);
        harness_.Release();
    }
    EXPECT_EQ(ZelData::CurrentLevel, 2);
    harness_.Advance(kClearShown);
    EXPECT_FLOAT_EQ(GroupAlpha("ClearMenu"), 1) << "the last shadow's flight ended the show";
    EXPECT_FLOAT_EQ(Object(b.hintBlockList.front().blockObject).GetComponent<Image>()->color.a, 0)
        << "the blinking stopped";
}

TEST_F(ZelPlay, ARefusedDropLeavesTheBlockWhereItLastFitted) {
    Play(2);  // a STEP2 and a STEP1 square over the same 2 x 2 board
    // The order of the blocks in the list is not assumed: whichever has Value 2 is the larger
    // step, and the other index is 1 - two.
    const int two = Blocks()[0].Value == 2 ? 0 : 1;
    const BlockData& big = Blocks()[two];
    DragBlock(two, big.fitPositionRow, big.fitPositionColumn);
    DragBlock(two, big.fitPositionRow, big.fitPositionColumn);  // picked up and put back: same sums
    // The sum under the block is still 0 + 2 = 2. If the lift did not take the block's own value
    // out, putting it back would make it 4.
    EXPECT_EQ(ZelData::MapData[big.fitPositionRow][big.fitPositionColumn], 2);
    const int one = 1 - two;
    DragBlock(one, big.fitPositionRow, big.fitPositionColumn);
    EXPECT_FALSE(ZelData::touchEnabled) << "1 + 2 fills the board";
}

// While a block is held its cells are chips in the middle of their places, over a shadow that shows
// the shade the drop would make; let go, every cell is back exactly as it was.
TEST_F(ZelPlay, AHeldBlockShrinksToChipsOverThePreviewAndLandsWholeAgain) {
    Play(2);
    const int two = Blocks()[0].Value == 2 ? 0 : 1;
    const int one = 1 - two;
    const BlockData& big = Blocks()[two];
    // The STEP1 square goes down first, so that holding the STEP2 square over the same cells
    // previews 1 + 2 = 3, the STEP3 colour expected of the shadow.
    DragBlock(one, big.fitPositionRow, big.fitPositionColumn);
    GameObject& container = *harness_.Find(ZelNames::Numbered(ZelNames::kBlock, big.blockId));
    struct Place {
        Vec2 pivot, position, offset;
        Vec3 scale;
    };
    // The offset is measured from the container, so the movement of the whole block cancels out
    // and what remains is the shift of a cell within its block.
    const auto placeOf = [&](const SingleBlockData& cell) {
        GameObject& object = Object(cell.blockObject);
        const RectTransform& rect = *object.GetRectTransform();
        return Place{rect.pivot, rect.anchoredPosition,
                     harness_.ReferencePointOf(object) - harness_.ReferencePointOf(container),
                     object.GetTransform().LocalScale()};
    };
    std::vector<Place> before;
    for (const SingleBlockData& cell : big.singleBlockList) before.push_back(placeOf(cell));

    const SingleBlockData& first = big.singleBlockList.front();
    // DragBlock would let go at the end; the press and drag are done by hand here because the held
    // look has to be examined before the release.
    harness_.Press(harness_.ReferencePointOf(Object(first.blockObject)));
    harness_.DragTo(
        harness_.ReferencePointOf(GridCell(big.fitPositionRow + first.rowId, big.fitPositionColumn + first.columnId)),
        8);
    harness_.RunFrames(1);
    // The scale must have changed while the offset has not: shrinking about any point other than
    // the middle of the cell would shift the chip and show up in the offset.
    for (std::size_t i = 0; i < big.singleBlockList.size(); ++i) {
        const Place held = placeOf(big.singleBlockList[i]);
        EXPECT_FLOAT_EQ(held.scale.x, HeldBlockLook::kChipScale) << "cell " << i;
        EXPECT_NEAR(held.offset.x, before[i].offset.x, 0.01f) << "a chip stays in the middle of its place";
        EXPECT_NEAR(held.offset.y, before[i].offset.y, 0.01f) << "cell " << i;
        EXPECT_EQ(Object(big.shadowBlockList[i].blockObject).GetComponent<Image>()->color, StepColor(Block::STEP3))
            << "the shadow shows what 1 + 2 makes, cell " << i;
    }

    harness_.Release();
    EXPECT_FALSE(ZelData::touchEnabled) << "the drop fills the board";
    for (std::size_t i = 0; i < big.singleBlockList.size(); ++i) {
        const Place after = placeOf(big.singleBlockList[i]);
        // Compared exactly, not within a tolerance, so that a small error cannot build up over
        // repeated lifts.
        EXPECT_EQ(after.pivot, before[i].pivot) << "cell " << i;
        EXPECT_EQ(after.position, before[i].position) << "cell " << i;
        EXPECT_EQ(after.scale.x, before[i].scale.x) << "cell " << i;
    }
}

TEST_F(ZelPlay, MilestoneOfLevelTenPaysOnceAndNotOnAReplayAfterEleven) {
    StartedBefore();
    // The later checks are relative to this balance, so they hold whatever amount the player
    // starts with.
    const int coins = StarCoins::Balance(0);
    SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, 10);
    Play(10);
    DragEveryBlockToItsFit();
    // Stops at the first frame where the reward is fully shown, or after 600 frames. GroupAlpha
    // gives -1 for a missing object, which also counts as not shown yet. Catching that moment
    // matters because the clip is checked while the pop-up is new.
    for (int frame = 0; frame < 600 && GroupAlpha("Reward") < 1; ++frame) harness_.RunFrames(1);
    harness_.RunFrames(1);
    EXPECT_EQ(harness_.Get<Animator>("Reward")->CurrentClip(), "GetCoin") << "the reward pops up";
    harness_.Advance(kClearShown);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::Zel_ClearedLevel, 1), 11);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::Zel_GetStar10, 0), 1);
    EXPECT_EQ(StarCoins::Balance(0), coins + 5);
    EXPECT_FLOAT_EQ(GroupAlpha("Reward"), 1);

    // With progress at 12, level 10 lies behind the player. The clear must neither pull the
    // progress back to 11 nor pay another 5 coins, and the reward stays hidden.
    SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, 12);
    Play(10);
    DragEveryBlockToItsFit();
    harness_.Advance(kClearShown);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::Zel_ClearedLevel, 1), 12) << "a replay stores nothing";
    EXPECT_EQ(StarCoins::Balance(0), coins + 5);
    EXPECT_FLOAT_EQ(GroupAlpha("Reward"), 0);
}

TEST_F(ZelPlay, ResetBringsTheBlocksHomeAndIsIgnoredWhileTheyGo) {
    Play(3);
    // A copy, not a reference: the drag changes MapData in place, and the starting sums are needed
    // afterwards for comparison.
    const ZelGrid initial = ZelData::MapData;
    const BlockData& b = Blocks()[0];
    DragBlock(0, b.fitPositionRow, b.fitPositionColumn);
    ASSERT_NE(ZelData::MapData, initial);
    auto& menu = *harness_.GetEngine().FindObjectOfType<Zel_MenuController>();
    menu.Reset();
    // The sums are restored at the press itself, while the blocks are still sliding; touch stays
    // off until they are home.
    EXPECT_EQ(ZelData::MapData, initial);
    EXPECT_FALSE(ZelData::touchEnabled);
    harness_.Advance(0.2);
    menu.Reset();  // still sliding: nothing, and touch comes back 0.7 s after the first press
    // 0.2 + 0.52 = 0.72 s after the first press, just past the 0.7 s wait. Had the second press
    // started the wait again, touch would not return before 0.9 s and the check would fail.
    harness_.Advance(0.52);
    EXPECT_TRUE(ZelData::touchEnabled);
    const Vec3 home = GridCell(b.initialPositionRow, b.initialPositionColumn).GetTransform().Position();
    const Vec3 at = harness_.Find("Block_0")->GetTransform().Position();
    EXPECT_NEAR(at.x, home.x, 1e-4);
    EXPECT_NEAR(at.y, home.y, 1e-4);
    EXPECT_EQ(Blocks()[0].PositionRow, b.initialPositionRow);
}

TEST_F(ZelPlay, ARefusedLevelFileShowsItsTextAndTheButtonsStillWork) {
    UseOwnLevels();
    // The block starts at row 2, column 11 and its second cell lies one column to the right, at
    // 12, while the columns run from 0 to 11. The block stands on the file's fifth line, which the
    // log message names.
    WriteLevel(5, "2 0 2 1\n1 1\n0 0\n1\n0 STEP3 1 2 2 0 2 11 2\n0 0 0 1\n");  // a block past the right edge
    Play(5);
    EXPECT_TRUE(harness_.Logged("Zel/Levels/5 could not be loaded: line 5"));
    GameObject* text = harness_.Find("LoadFailed");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<Text>()->GetText(), "This level could not be loaded");
    // A refused level leaves touch off and no blocks on the board, but the menu buttons do not
    // depend on that and still lead out of the scene.
    EXPECT_FALSE(ZelData::touchEnabled);
    EXPECT_TRUE(Blocks().empty());
    ASSERT_TRUE(harness_.Tap("SelectLevel"));
    harness_.Advance(0.5);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Zel_Select);
}

TEST_F(ZelPlay, LevelSteppingStaysWithinOneToTwenty) {
    // Takes the menu method as a member pointer, so both directions share the same steps.
    // CurrentLevel is read straight after the call, without running another frame.
    auto step = [&](int from, void (Zel_MenuController::*how)()) {
        Play(from, 0.1);
        (harness_.GetEngine().FindObjectOfType<Zel_MenuController>()->*how)();
        return ZelData::CurrentLevel;
    };
    EXPECT_EQ(step(20, &Zel_MenuController::NextLevel), 20);
    EXPECT_EQ(step(1, &Zel_MenuController::PrevLevel), 1);
    EXPECT_EQ(step(7, &Zel_MenuController::NextLevel), 8);
}

TEST_F(ZelPlay, ChangeColorSetStepsAndWrapsAndSticks) {
    Play(4, 0.1);
    // 9 is the last colour set, so one step must wrap to 0 and not reach 10. The frames run after
    // the call show that the choice is not replaced by another one.
    ZelData::SelectedColorSet = 9;
    harness_.GetEngine().FindObjectOfType<Zel_MenuController>()->ChangeColorSet();
    harness_.RunFrames(3);
    EXPECT_EQ(ZelData::SelectedColorSet, 0);
    EXPECT_TRUE(ZelData::fixColorSet);
}

class ZelHint : public ZelFixture {};

TEST_F(ZelHint, TheNextTouchedBlockBlinksAtItsPlaceOnceAndTheBlockIsStillPickedUp) {
    Play(4);
    auto& menu = *harness_.GetEngine().FindObjectOfType<Zel_MenuController>();
    // Hint only arms the mode and shows its description. The next press on a block uses it up:
    // that block's index goes into HintList, isHint goes off and the description disappears.
    menu.Hint();
    EXPECT_TRUE(ZelData::isHint);
    EXPECT_FLOAT_EQ(harness_.Find("HintDescription")->GetComponent<Text>()->color.a, 1);
    const BlockData& b = Blocks()[1];
    DragBlock(1, b.fitPositionRow, b.fitPositionColumn);
    EXPECT_EQ(ZelData::HintList, std::vector<int>{1});
    EXPECT_FALSE(ZelData::isHint);
    EXPECT_FLOAT_EQ(harness_.Find("HintDescription")->GetComponent<Text>()->color.a, 0);
    EXPECT_EQ(Blocks()[1].PositionRow, b.fitPositionRow) << "the touch went on as a pick-up";

    Image& hintCell = *Object(b.hintBlockList.front().blockObject).GetComponent<Image>();
    float seen = 0;
    // The alpha rises and falls, so a single reading could catch the hint while it is faint. The
    // highest value over 60 frames tells whether it was ever fully visible.
    for (int i = 0; i < 60; ++i) {
        harness_.RunFrames(1);
        seen = std::max(seen, hintCell.color.a);
    }
    EXPECT_FLOAT_EQ(seen, 1) << "it blinks";

    // Block 1 is already in HintList, so touching it neither uses up the armed hint nor adds a
    // second entry; the hint stays ready for another block.
    menu.Hint();  // a block whose hint is shown: picked up, isHint stays
    DragBlock(1, b.initialPositionRow, b.initialPositionColumn);
    EXPECT_TRUE(ZelData::isHint);
    EXPECT_EQ(ZelData::HintList.size(), 1u);
}

TEST_F(ZelHint, TheClearStopsTheBlinkingAndLeavesTheHintsTransparent) {
    Play(1);
    // The first block dragged takes the hint, so its copy is blinking when the last drop clears
    // the level. Afterwards the hint cells of all blocks must be transparent.
    harness_.GetEngine().FindObjectOfType<Zel_MenuController>()->Hint();
    DragEveryBlockToItsFit();
    harness_.Advance(kClearShown);
    for (const BlockData& b : Blocks()) {
        for (const SingleBlockData& cell : b.hintBlockList) {
            EXPECT_FLOAT_EQ(Object(cell.blockObject).GetComponent<Image>()->color.a, 0);
        }
    }
}

TEST_F(ZelHint, TheBackKeyLeadsFromPlayToTheListAndFromTheListToTheMainMenu) {
    Play(3);
    harness_.PressBack();
    harness_.Advance(0.5);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Zel_Select);
    harness_.Advance(0.6);
    harness_.PressBack();
    harness_.Advance(0.5);
    // The second back press is checked only if the main menu is registered with this engine.
    if (harness_.GetEngine().HasScene(SceneNames::Main)) {
        EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Main);
    }
}

TEST_F(ZelHint, TheFullGameOpensTheStorePageOrItsChineseCounterpart) {
    Play(2, 0.1);
    auto& menu = *harness_.GetEngine().FindObjectOfType<Zel_MenuController>();
    // Chinese with the region CN or the script Hans gets the Chinese link, whether a hyphen or an
    // underscore joins the parts; zh-TW gets the general one, so the language part alone does not
    // decide.
    for (const auto& [language, link] : {std::pair<std::string, std::string*>{"en-GB", &GameLinks::ZelFullVersion},
                                         {"zh-CN", &GameLinks::ZelFullVersionChina},
                                         {"zh_Hans", &GameLinks::ZelFullVersionChina},
                                         {"zh-TW", &GameLinks::ZelFullVersion}}) {
        harness_.Device().language = language;
        menu.GetFullVersion();
        ASSERT_FALSE(harness_.Device().openedUrls.empty());
        EXPECT_EQ(harness_.Device().openedUrls.back(), *link) << language;
        EXPECT_FALSE(link->empty());
    }
}

TEST_F(ZelHint, CaptureSavesTheLevelsPicture) {
    Play(6);
    harness_.GetEngine().FindObjectOfType<Zel_MenuController>()->Capture();
    // The picture is named after the current level, here 6.png in the data folder, and is looked
    // for after two frames.
    harness_.RunFrames(2);
    EXPECT_TRUE(std::filesystem::exists(harness_.DataFolder() / "6.png"));
}

// The drag and the clamp work in the board's own coordinates, whatever the screen's shape.
class ZelOtherScreens : public ZelFixture, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The screen size has to reach the harness when it is built, so it goes through the
    // constructor. Passing options replaces the fixture's default argument, which is why the
    // temporary data folder is asked for again.
    ZelOtherScreens()
        : ZelFixture(
              {.screenWidth = GetParam().first, .screenHeight = GetParam().second, .temporaryDataFolder = true}) {}
};

TEST_P(ZelOtherScreens, ALevelIsClearedByDragging) {
    Play(3);
    DragEveryBlockToItsFit();
    EXPECT_FALSE(ZelData::touchEnabled);
    EXPECT_EQ(ZelData::CurrentLevel, 4);
}

// The shapes are 9:16, 16:10 and 9:20, so both a wide and a very tall screen are covered.
INSTANTIATE_TEST_SUITE_P(Shapes, ZelOtherScreens,
                         testing::Values(std::pair{360, 640}, std::pair{1600, 1000}, std::pair{1080, 2400}),
                         [](const auto& info) {
                             // Gives case names such as 360x640; GoogleTest accepts only letters,
                             // digits and underscores in them.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace ryn::test
