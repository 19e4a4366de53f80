// A steady frame of the block play scene on its largest level (20): every block but one dropped on
// its place on the board, the last one held and dragged over the board; tick, draw list and software
// rendering at 1080 x 1920, as the desktop loop runs them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "SceneFrameRig.h"
#include "blockpuzzle/BlockList.h"
#include "blockrules/ZelData.h"
#include "blockrules/ZelNames.h"
#include "state/SceneNames.h"

namespace ryn {
namespace {

Vec2 CellPoint(HeadlessHarness& harness, int row, int column) {
    return harness.ReferencePointOf(*harness.Find(ZelNames::Cell(ZelNames::kMapBG, row, column)));
}

// Presses block k's first cell and drags it so that the block's top-left corner comes to (row, col).
void Drag(HeadlessHarness& harness, const BlockData& block, int row, int col) {
    const SingleBlockData& cell = block.singleBlockList.front();
    harness.Press(harness.ReferencePointOf(*harness.GetEngine().FindById(cell.blockObject)));
    harness.DragTo(CellPoint(harness, row + cell.rowId, col + cell.columnId), 6);
}

void BM_ZelPlayDragFrame(benchmark::State& state) {
    SceneFrameRig rig;
    HeadlessHarness& harness = rig.Harness();
    ZelData::CurrentLevel = ZelData::TotalLevel;
    harness.LoadScene(SceneNames::Zel_Play);
    harness.Advance(1.5);
    const std::vector<BlockData> blocks = BlockList::instance->blockList;
    for (std::size_t k = 0; k + 1 < blocks.size(); ++k) {
        Drag(harness, blocks[k], blocks[k].fitPositionRow, blocks[k].fitPositionColumn);
        harness.Release();
    }
    const BlockData& held = blocks.back();
    Drag(harness, held, held.fitPositionRow, held.fitPositionColumn);
    const Vec2 over = CellPoint(harness, held.fitPositionRow, held.fitPositionColumn);
    float angle = 0;
    for (auto _ : state) {
        // The finger circles over the board, crossing cells, so the shadow keeps moving.
        angle += 0.2f;
        harness.DragTo(over + Vec2{std::cos(angle), std::sin(angle)} * 120.0f, 1);
        rig.Draw();
    }
    state.counters["drawItems"] = static_cast<double>(rig.LastFrame().items.size());
    harness.Release();
}
BENCHMARK(BM_ZelPlayDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ryn
