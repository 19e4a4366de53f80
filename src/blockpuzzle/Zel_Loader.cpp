// Level reading, board colouring, the block copies and the entrance slide.
#include "blockpuzzle/Zel_Loader.h"

#include "blockpuzzle/BlockColor.h"
#include "blockpuzzle/BlockList.h"
#include "blockpuzzle/BlockNumber.h"
#include "blockpuzzle/HintBlinking.h"
#include "blockrules/BlockRules.h"
#include "blockrules/ZelData.h"
#include "blockrules/ZelLevelReader.h"
#include "blockrules/ZelNames.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RegularFile.h"
#include "engine/Tweens.h"
#include "state/LevelLoadFailed.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// Loads the current level and builds its board in stages. Awake takes the level number and turns
// touches off; Start reads the level into ZelData and the scene's block list, colours the board
// and starts a sequence that makes the hint, block and shadow copies in that order. Each copy is a
// container on a grid cell with a child for each of the block's cells, whose id goes back into the
// block list. Touches come on when the board has slid in; a step that fails ends the sequence
// before that.
constexpr double kGenerateAfter = 0.1;
constexpr float kCellSize = 84;
constexpr Vec3 kSlideFrom{0, -10, 90};
constexpr float kSlideSeconds = 1.0f;

// Looks below the object too, because the outline prefab may carry its image on a child.
void Paint(GameObject& object, Color color) {
    if (Image* image = object.GetComponentInChildren<Image>(true)) image->color = color;
}

}  // namespace

void Zel_Loader::Awake() {
    currentLevel = ZelData::CurrentLevel;
    ZelData::touchEnabled = false;
    // The list belongs to ZelData, not to the scene. A number left from another level would pick
    // the wrong block, or one past the end of the block list, when the hints blink.
    ZelData::HintList.clear();
}

void Zel_Loader::Start() {
    if (!LoadData(currentLevel)) {
        LevelLoadFailed::Show(loadFailedText);
        return;
    }
    MapGeneration();
    StartSequence(ObjectsGeneration());
}

std::string Zel_Loader::LevelPath(int level) { return "Zel/Levels/" + std::to_string(level); }

bool Zel_Loader::LoadData(int level) {
    // Each load draws a colour set at random until fixColorSet is set, as ChangeColorSet does
    // before it reloads the scene.
    if (!ZelData::fixColorSet && BlockColor::instance != nullptr) {
        ZelData::SelectedColorSet =
            GetEngine().GetRandom().Range(0, static_cast<int>(BlockColor::instance->ColorSetList.size()));
    }
    // What an earlier level left is cleared before the file is read, and the new values are copied
    // only once the file is accepted, so a refusal leaves empty grids rather than an old or
    // half-read level.
    ZelData::SelectedMapColor = 0;
    ClearGrid(ZelData::MapData);
    ClearGrid(ZelData::MapDataInit);
    ClearGrid(ZelData::MapShapeData);
    ZelData::NumBlock = 0;
    ZelData::MapRowMin = ZelData::MapColumnMin = ZelData::MapRowMax = ZelData::MapColumnMax = 0;

    const std::string path = LevelPath(level);
    BlockList* list = BlockList::instance;
    const RegularFileText file = GetEngine().GetAssets().Read(path);
    const ZelLevelReadResult read = file.Read() ? ReadZelLevel(file.text) : ZelLevelReadResult{};
    if (list == nullptr || !read.ok) {
        // The causes are tested in this order because the reader's line and reason mean something
        // only when the file could be read and was parsed.
        const std::string why = list == nullptr ? "the scene has no block list"
                                : !file.Read()  ? "the file " + file.Problem()
                                                : "line " + std::to_string(read.line) + ": " + read.reason;
        GetEngine().GetLog().Error("Block level file " + path + " could not be loaded: " + why);
        return false;
    }
    const ZelLevel& l = read.level;
    ZelData::MapRowMin = l.rect.row1;
    ZelData::MapRowMax = l.rect.row2;
    ZelData::MapColumnMin = l.rect.col1;
    ZelData::MapColumnMax = l.rect.col2;
    ZelData::MapShapeData = l.shape;
    ZelData::MapData = l.values;
    ZelData::NumBlock = static_cast<int>(l.blocks.size());
    list->blockList = l.blocks;
    return true;
}

// Paints from MapData as the level file gave it, so it runs before BlockGeneration calls
// AddRGBtoMap for the blocks. The rectangle's last row and column are included.
void Zel_Loader::MapGeneration() {
    if (objects == nullptr) return;
    for (int row = ZelData::MapRowMin; row <= ZelData::MapRowMax; ++row) {
        for (int col = ZelData::MapColumnMin; col <= ZelData::MapColumnMax; ++col) {
            if (ZelData::MapShapeData[row][col] != 1) continue;
            const int v = ZelData::MapData[row][col];
            if (GameObject* cell = objects->Cell(row, col)) {
                // A value is one above its step: 0 is an empty cell, and 3 takes the colour of
                // step 2.
                Paint(*cell, v == 0 ? RoleColor(Map::STEP0) : StepColor(static_cast<Block>(v - 1)));
            }
            if (GameObject* outline = objects->Outline(row, col)) Paint(*outline, RoleColor(Map::OUTLINE));
        }
    }
}

GameObject* Zel_Loader::GridCell(int row, int column) const {
    GameObject* cell = objects ? objects->Cell(row, column) : nullptr;
    if (cell == nullptr) {
        GetEngine().GetLog().Error("Block board has no grid cell at row " + std::to_string(row) + ", column " +
                                   std::to_string(column));
    }
    return cell;
}

// The grid cell is looked up before anything is made, so a block placed off the grid leaves no
// stray container. A cell that was found also proves that objects is set, which SetCopy below
// relies on.
GameObject* Zel_Loader::Container(BoardObjects::Copy copy, std::string name, int row, int column,
                                  const BlockData& block) {
    GameObject* cell = GridCell(row, column);
    if (cell == nullptr || !board) return nullptr;
    GameObject& container = GetEngine().Instantiate(blockTemplate, board.Get());
    container.SetName(std::move(name));
    objects->SetCopy(copy, block.blockId, container);
    if (RectTransform* rect = container.GetRectTransform()) {
        // A block 3 columns wide and 2 rows high becomes 252 x 168.
        rect->SetSize(
            {kCellSize * static_cast<float>(block.sizeColumn), kCellSize * static_cast<float>(block.sizeRow)});
    }
    container.GetTransform().SetPosition(cell->GetTransform().Position());
    return &container;
}

// A block at row 5, column 4 with a cell at offsets 1 and 2 gets a copy on grid cell 6, 6. The
// first cell without a grid place stops the loop; copies already made stay, and the caller passes
// the failure on.
bool Zel_Loader::CellCopies(const Prefab& prefab, GameObject& container, std::string_view prefix, int row, int column,
                            std::vector<SingleBlockData>& cells, Color color) {
    for (SingleBlockData& cell : cells) {
        GameObject* grid = GridCell(row + cell.rowId, column + cell.columnId);
        if (grid == nullptr) return false;
        GameObject& copy = GetEngine().Instantiate(prefab, &container);
        copy.SetName(ZelNames::Cell(prefix, cell.rowId, cell.columnId));
        copy.GetTransform().SetPosition(grid->GetTransform().Position());
        copy.GetTransform().SetLocalScale({1, 1, 1});
        Paint(copy, color);
        // This id is the only link from the list entry to its copy: Reset repaints through it, and
        // the hint messages find their target by it.
        cell.blockObject = copy.Id();
    }
    return true;
}

// Hints stand at the block's fit position, not at its current one, and are painted with alpha 0,
// so they stay unseen until they are told to blink.
bool Zel_Loader::HintBlockGeneration() {
    for (BlockData& block : BlockList::instance->blockList) {
        GameObject* hint = Container(BoardObjects::Copy::Hint, ZelNames::Numbered(ZelNames::kHintBlock, block.blockId),
                                     block.fitPositionRow, block.fitPositionColumn, block);
        if (hint == nullptr) return false;
        if (!CellCopies(singleHintBlockTemplate, *hint, ZelNames::kHintSingleBlock, block.fitPositionRow,
                        block.fitPositionColumn, block.hintBlockList, WithAlpha(StepColor(block.blockColor), 0))) {
            return false;
        }
    }
    return true;
}

bool Zel_Loader::BlockGeneration() {
    std::vector<BlockData>& blocks = BlockList::instance->blockList;
    BlockRules rules = BlockRules::OnZelData(blocks);
    for (BlockData& block : blocks) {
        GameObject* container = Container(BoardObjects::Copy::Block,
                                          ZelNames::Numbered(ZelNames::kBlock, block.blockId), block.PositionRow,
                                          block.PositionColumn, block);
        if (container == nullptr) return false;
        container->AddComponent<BlockNumber>().index = block.blockId;
        const Color color = WithAlpha(StepColor(block.blockColor), ZelData::BlockOpacity);
        if (!CellCopies(singleBlockTemplate, *container, ZelNames::kSingleBlock, block.PositionRow,
                        block.PositionColumn, block.singleBlockList, color)) {
            return false;
        }
        // The block joins the map only after all its cell copies were made. The map as it stands
        // after the last block becomes the starting values.
        rules.AddRGBtoMap(block.blockId);
    }
    return true;
}

// Both passes write their ids into shadowBlockList and the second overwrites the first, so Reset
// later repaints the shadow cells and leaves the outlines alone.
bool Zel_Loader::ShadowBlockGeneration() {
    for (BlockData& block : BlockList::instance->blockList) {
        GameObject* shadow = Container(BoardObjects::Copy::Shadow,
                                       ZelNames::Numbered(ZelNames::kShadowBlock, block.blockId), block.PositionRow,
                                       block.PositionColumn, block);
        if (shadow == nullptr) return false;
        // The outlines go first so the shadow cells draw over them; the cells keep the shadow copies' ids.
        if (!CellCopies(outlineBlockTemplate, *shadow, ZelNames::kOutlineBlock, block.PositionRow, block.PositionColumn,
                        block.shadowBlockList, RoleColor(Map::OUTLINE_BLOCK)) ||
            !CellCopies(singleShadowBlockTemplate, *shadow, ZelNames::kShadowSingleBlock, block.PositionRow,
                        block.PositionColumn, block.shadowBlockList, StepColor(block.blockColor))) {
            return false;
        }
    }
    return true;
}

Sequence Zel_Loader::ObjectsGeneration() {
    co_await WaitSeconds(kGenerateAfter);
    if (BlockList::instance == nullptr || !HintBlockGeneration() || !BlockGeneration() || !ShadowBlockGeneration()) {
        co_return;
    }
    // Taken after the blocks are made, because Reset is handed this grid to go back to; an earlier
    // copy would lack what AddRGBtoMap adds.
    ZelData::MapDataInit = ZelData::MapData;
    if (GameObject* b = board.Get()) {
        // The resting place is read before the board is moved to the start of the slide, since it
        // is the tween's target.
        const Vec3 p = b->GetTransform().Position();
        b->GetTransform().SetPosition(kSlideFrom);
        TweenPosition(*b, p, kSlideSeconds).SetEase(Ease::OutCubic).OnComplete([] { ZelData::touchEnabled = true; });
    }
    // The tween runs on its own, so this wait of the same length holds the hints back until the
    // slide is over.
    co_await WaitSeconds(kSlideSeconds);
    const int cleared = SecurePlayerPrefs::GetInt(RynData::Zel_ClearedLevel, 1);
    // Hints blink only on the level whose number is stored. With nothing stored the number reads
    // as 1, so only level 1 qualifies.
    if (ZelData::HintList.empty() || currentLevel != cleared) co_return;
    // Here i is both the index into blockList and the block number in the handle table, so the
    // list must stay in blockId order.
    for (const int i : ZelData::HintList) {
        for (const SingleBlockData& cell : BlockList::instance->blockList[i].hintBlockList) {
            GetEngine().SendMessage(GetEngine().FindById(cell.blockObject), HintBlinking::kBlinking);
        }
        // The last sibling is drawn over the others, so blocks and shadows made after the hint do
        // not cover it.
        if (GameObject* hint = objects->CopyOf(BoardObjects::Copy::Hint, i)) hint->SetAsLastSibling();
    }
}

}  // namespace ryn
