// The input side of the block controller: lifting, dragging and dropping a block.
#include "blockpuzzle/BlockController.h"

#include <algorithm>

#include "blockpuzzle/BlockList.h"
#include "blockpuzzle/BlockNumber.h"
#include "blockpuzzle/BoardObjects.h"
#include "blockpuzzle/CellPlace.h"
#include "blockpuzzle/HintBlinking.h"
#include "blockrules/ZelData.h"
#include "blockrules/ZelNames.h"
#include "engine/Engine.h"
#include "engine/LayerMask.h"
#include "engine/PointerEventData.h"
#include "engine/Text.h"
#include "settings/AudioManager.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

constexpr double kBoundsAfter = 0.5;
constexpr int kFirstLiftedRow = 3;  // a block whose top row is row 2 is not lifted at touch down

// The row and column of the grid cell `cell`, or (-1, -1) when it is none.
std::array<int, 2> PlaceOf(const GameObject& cell) {
    const CellPlace* place = cell.GetComponent<CellPlace>();
    return place ? std::array{place->row, place->column} : std::array{-1, -1};
}

// The block whose container is `container`, or -1.
int BlockNumberOf(const GameObject* container) {
    const BlockNumber* number = container ? container->GetComponent<BlockNumber>() : nullptr;
    return number ? number->index : -1;
}

// An object without a RectTransform counts as standing at the origin.
Vec2 Anchored(const GameObject& object) {
    const RectTransform* rect = object.GetRectTransform();
    return rect ? rect->anchoredPosition : Vec2{};
}

void PlayEffect(void (AudioManager::*effect)()) {
    if (AudioManager::instance) (AudioManager::instance->*effect)();
}

}  // namespace

void BlockController::Start() {
    clearedLevel = SecurePlayerPrefs::GetInt(ZelData::Zel_ClearedLevel, 1);
    StartSequence(SetBounds());
}

Sequence BlockController::SetBounds() {
    co_await WaitSeconds(kBoundsAfter);
    if (objects == nullptr) co_return;
    // The drag area starts at row 2, so rows 0 and 1 lie outside it. Two opposite corner cells are
    // enough to give all four edges.
    GameObject* first = objects->Cell(2, 0);
    GameObject* last = objects->Cell(ZelData::Row - 1, ZelData::Column - 1);
    if (first == nullptr || last == nullptr) co_return;
    left = Anchored(*first).x;
    // Positions name a cell's left and top edges, so the far sides need one more cell: a last
    // column at x = 588 gives right = 588 + 84 = 672. Rows go down with falling y, hence the minus
    // for `bottom`.
    right = Anchored(*last).x + kCellSize;
    top = Anchored(*first).y;
    bottom = Anchored(*last).y - kCellSize;
}

bool BlockController::CheckMoveAvailable(int row, int col) const {
    return Rules().CheckMoveAvailable(blockIndex, row, col);
}

GameObject* BlockController::Probe() const {
    GameObject* selected = SelectedObject.Get();
    if (selected == nullptr) return nullptr;
    // Subtracting centerDelta (-0.2, 0.2) shifts the probe point into the block: a container at
    // (1.0, 2.0) is probed at (1.2, 1.8). The mask admits only the map layer, so the blocks
    // themselves are not found.
    const Vec3 p = selected->GetTransform().Position() - centerDelta;
    return GetEngine()
        .GetPhysics()
        .Raycast({p.x, p.y}, {0, 0}, kProbeLength, LayerMask::GetMask({ZelNames::kMapLayer}))
        .object;
}

// A cell the probe found: the shadow and the block's position follow when the block fits there.
void BlockController::OfferCell(GameObject& cell, bool refreshShadowAlways) {
    // Remembered even when the block does not fit, so OnDrag offers a cell once on entering it and
    // not again at each move.
    prevHit = &cell;
    const std::array<int, 2> at = PlaceOf(cell);
    const bool fits = Rules().Offer(blockIndex, at[0], at[1]);
    if (fits) {
        if (GameObject* shadow = ShadowObject.Get()) shadow->GetTransform().SetPosition(cell.GetTransform().Position());
    }
    // At touch down a cell that does not fit leaves the shadow as ClearOutLine made it; during a
    // drag the colours are refreshed either way.
    if (fits || refreshShadowAlways) ModifyShadowColor(at);
}

void BlockController::RevealHint() {
    const BlockData& block = BlockList::instance->blockList[blockIndex];
    for (const SingleBlockData& cell : block.hintBlockList) {
        GetEngine().SendMessage(GetEngine().FindById(cell.blockObject), HintBlinking::kBlinking);
    }
    // Listing the block keeps OnPointerDown from spending another hint on it, and clearing isHint
    // makes this touch use up the hint.
    ZelData::HintList.push_back(blockIndex);
    ZelData::isHint = false;
    if (GameObject* text = hintDescription.Get()) {
        if (Text* t = text->GetComponent<Text>()) t->color = WithAlpha(t->color, 0);
    }
}

void BlockController::OnPointerDown(PointerEventData& event) {
    if (!ZelData::touchEnabled) {
        // Dropping the selection makes the drag and lift of this touch do nothing, even if touch
        // is enabled again before they come.
        SelectedObject.Reset();
        return;
    }
    GameObject* touched = event.hitObject;
    if (touched == nullptr || BlockList::instance == nullptr) return;
    // The touched object is a cell; its parent is the container that carries the block number.
    // Anything else gives -1 and is ignored.
    const int index = BlockNumberOf(touched->Parent());
    if (index < 0 || index >= static_cast<int>(BlockList::instance->blockList.size())) return;
    PlayEffect(&AudioManager::BlockUpEffect);
    SelectedObject = touched->Parent();
    blockIndex = index;
    GameObject* hint = objects ? objects->CopyOf(BoardObjects::Copy::Hint, blockIndex) : nullptr;
    const auto& hints = ZelData::HintList;
    if (ZelData::isHint && std::find(hints.begin(), hints.end(), blockIndex) == hints.end()) RevealHint();
    ShadowObject = objects ? objects->CopyOf(BoardObjects::Copy::Shadow, blockIndex) : nullptr;

    GameObject& selected = *SelectedObject.Get();
    const Vec3 w = GetEngine().GetCamera().ScreenToWorldPoint(event.pressPosition);
    const Vec3 position = selected.GetTransform().Position();
    // The grip, finger minus block: finger (3, 2) on a block at (2.5, 2.5) gives (0.5, -0.5). When
    // the finger moves to (4, 2), the block goes to (3.5, 2.5) plus viewDelta, so (3.5, 2.6), and
    // does not jump to the finger.
    posDelta = Vec3{w.x, w.y, position.z} - position;
    if (BlockList::instance->blockList[blockIndex].PositionRow >= kFirstLiftedRow) {
        selected.GetTransform().SetPosition(Vec3{w.x, w.y, position.z} - posDelta + viewDelta);
    }
    // Comes before SubRGBfromBlock, which reads the report stored here, and before the probe below
    // offers the block a cell.
    SubRGBfromMap();
    // Each call takes the last place from the one before, so the block ends up last, after its
    // shadow and its hint.
    if (hint) hint->SetAsLastSibling();
    if (GameObject* shadow = ShadowObject.Get()) shadow->SetAsLastSibling();
    selected.SetAsLastSibling();
    held_.Hold(selected);
    // A cell remembered from the previous stroke would otherwise make OnDrag skip it as already
    // offered.
    prevHit.Reset();
    ResetBlockColor();
    SubRGBfromBlock();
    ClearOutLine();
    if (GameObject* cell = Probe()) OfferCell(*cell, false);
}

// The caller must have checked that SelectedObject is alive. The block is placed in world space
// first, then clamped in anchored coordinates, the space in which SetBounds measured the edges.
void BlockController::FollowFinger(Vec2 screen) {
    GameObject& selected = *SelectedObject.Get();
    const Vec3 w = GetEngine().GetCamera().ScreenToWorldPoint(screen);
    const float z = selected.GetTransform().Position().z;
    selected.GetTransform().SetPosition(Vec3{w.x, w.y, z} - posDelta + viewDelta);
    RectTransform* rect = selected.GetRectTransform();
    if (rect == nullptr) return;
    const Vec2 size = rect->Size();
    const AnchoredCorner clamped = ClampToDragArea({rect->anchoredPosition.x, rect->anchoredPosition.y}, size.x, size.y,
                                                   {left, right, top, bottom});
    rect->anchoredPosition = {clamped.x, clamped.y};
}

void BlockController::OnDrag(PointerEventData& event) {
    if (!ZelData::touchEnabled || !SelectedObject) return;
    FollowFinger(event.position);
    GameObject* cell = Probe();
    if (cell != nullptr && cell != prevHit.Get()) OfferCell(*cell, true);
}

void BlockController::OnPointerUp(PointerEventData& /*event*/) {
    // Done before the tests, so the held look ends even when touch was disabled or the selection
    // lost during the drag.
    held_.LetGo();
    if (!ZelData::touchEnabled || !SelectedObject) return;
    DrawOutLine();
    GameObject& selected = *SelectedObject.Get();
    // The block jumps to its shadow before the probe, so the cell found is the one under the
    // shadow and not the one under the finger.
    if (GameObject* shadow = ShadowObject.Get()) selected.GetTransform().SetPosition(shadow->GetTransform().Position());
    // The shadow always stands on a grid cell; were none found, the block goes back where it is.
    const BlockData& block = BlockList::instance->blockList[blockIndex];
    GameObject* cell = Probe();
    const std::array<int, 2> at = cell ? PlaceOf(*cell) : std::array{block.PositionRow, block.PositionColumn};
    // Must precede ModifyBlockColor, which shows the values that hold after the drop.
    const DropReport drop = Rules().Drop(blockIndex, at[0], at[1]);
    ModifyBlockColor();
    if (drop.cleared) {
        // Locked before ClearEffect, so no new touch can lift a block that the show is moving.
        ZelData::touchEnabled = false;
        ZelData::CurrentLevel += 1;
        PlayEffect(&AudioManager::BtnEffect);
        ClearEffect();
    } else {
        PlayEffect(&AudioManager::BlockDownEffect);
    }
}

}  // namespace ryn
