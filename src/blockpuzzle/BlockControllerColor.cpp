// The colour side of the block controller: every cell shows the step that its value names.
#include <vector>

#include "blockpuzzle/BlockColor.h"
#include "blockpuzzle/BlockController.h"
#include "blockpuzzle/BlockList.h"
#include "blockrules/ZelData.h"
#include "engine/Engine.h"
#include "engine/Image.h"

namespace ryn {

namespace {

// Null in, null out, so callers can pass the result of an id lookup without testing it.
Image* ImageOf(GameObject* object) { return object ? object->GetComponent<Image>() : nullptr; }

void SetColor(GameObject* object, Color color) {
    if (Image* image = ImageOf(object)) image->color = color;
}

// Needs a living BlockList; OnPointerDown tests for one before it selects a block.
std::vector<BlockData>& Blocks() { return BlockList::instance->blockList; }

}  // namespace

BlockRules BlockController::Rules() const { return BlockRules::OnZelData(Blocks()); }

GameObject* BlockController::Object(std::uint64_t id) const { return GetEngine().FindById(id); }

// A value that names no step leaves the cell's colour as it was.
void BlockController::ModifyColor(int Value, GameObject* block) const {
    if (const auto step = StepOfValue(Value)) SetColor(block, StepColor(*step));
}

// The report is kept because SubRGBfromBlock needs its list of uncovered blocks later in the same
// touch. `blockIndex` must already name the lifted block.
void BlockController::SubRGBfromMap() { lift_ = Rules().Lift(blockIndex); }

void BlockController::AddRGBtoMap() { Rules().AddRGBtoMap(blockIndex); }

// Values and cells are matched by position: value i colours singleBlockList[i], so the two must
// keep the same order.
void BlockController::ModifyBlockColor() const {
    const BlockData& block = Blocks()[blockIndex];
    const std::vector<int> values = Rules().CellValues(blockIndex);
    for (std::size_t i = 0; i < values.size(); ++i)
        ModifyColor(values[i], Object(block.singleBlockList[i].blockObject));
}

void BlockController::ResetBlockColor() const {
    // Colour first, opacity second: ResetColor overwrites the whole colour with its alpha, so the
    // other order would lose BlockOpacity.
    ResetColor(blockIndex);
    GameObject* container = SelectedObject.Get();
    if (container == nullptr) return;
    for (Image* image : container->GetComponentsInChildren<Image>(true)) {
        image->color = WithAlpha(image->color, ZelData::BlockOpacity);
    }
}

void BlockController::SubRGBfromBlock() const {
    const BlockRules rules = Rules();
    // Reads the report of the latest lift, so SubRGBfromMap must have run for this touch. Each
    // uncovered block is recoloured from its values as they are now, without the lifted block.
    for (const int other : lift_.uncovered) {
        const BlockData& block = Blocks()[other];
        const std::vector<int> values = rules.CellValues(other);
        for (std::size_t i = 0; i < values.size(); ++i)
            ModifyColor(values[i], Object(block.singleBlockList[i].blockObject));
    }
}

// `index` is row, then column. The cells show the sums that the block would make there, as a
// preview before the drop.
void BlockController::ModifyShadowColor(std::array<int, 2> index) const {
    const BlockData& block = Blocks()[blockIndex];
    const ShadowReport shadow = Rules().ShadowAt(blockIndex, index[0], index[1]);
    for (std::size_t i = 0; i < block.shadowBlockList.size(); ++i) {
        GameObject* cell = Object(block.shadowBlockList[i].blockObject);
        if (!shadow.visible) {
            // Only the alpha goes to 0; `sums` is read just for a visible shadow.
            if (Image* image = ImageOf(cell)) image->color = WithAlpha(image->color, 0);
        } else if (const auto step = StepOfValue(shadow.sums[i])) {
            SetColor(cell, StepColor(*step));
        }
    }
}

void BlockController::DrawOutLine() const {
    GameObject* shadow = ShadowObject.Get();
    if (shadow == nullptr) return;
    const std::vector<Image*> images = shadow->GetComponentsInChildren<Image>(true);
    const std::size_t n = Blocks()[blockIndex].singleBlockList.size();
    // Stops at the smaller of the two counts: with 4 cells and 6 images only the first 4 are
    // coloured.
    for (std::size_t i = 0; i < n && i < images.size(); ++i) images[i]->color = RoleColor(Map::OUTLINE_BLOCK);
}

// Undoes DrawOutLine at the next touch down. It must run before the first OfferCell, or it would
// wipe the preview drawn there.
void BlockController::ClearOutLine() const {
    GameObject* shadow = ShadowObject.Get();
    if (shadow == nullptr) return;
    const std::vector<Image*> images = shadow->GetComponentsInChildren<Image>(true);
    const std::size_t n = Blocks()[blockIndex].singleBlockList.size();
    for (std::size_t i = 0; i < n && i < images.size(); ++i) images[i]->color = WithAlpha(images[i]->color, 0);
}

// Replaces the alpha too, so a block dimmed by ResetBlockColor gets the colour table's own alpha
// back.
void BlockController::ResetColor(int index) const {
    const BlockData& block = Blocks()[index];
    const Color color = StepColor(block.blockColor);
    for (const SingleBlockData& cell : block.singleBlockList) SetColor(Object(cell.blockObject), color);
}

// Used when a block lands in the clear show: all its cells take the STEP3 colour, whatever their
// values were.
void BlockController::FillColor(int index) const {
    const Color color = StepColor(Block::STEP3);
    for (const SingleBlockData& cell : Blocks()[index].singleBlockList) SetColor(Object(cell.blockObject), color);
}

}  // namespace ryn
