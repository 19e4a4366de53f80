// Test fixture for the block mode's scenes: the shared scene fixture, block levels written into the
// harness's own asset folder when a test needs its own, and drags of a block to a grid position.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SceneFixture.h"
#include "blockpuzzle/BlockList.h"
#include "blockrules/ZelData.h"
#include "blockrules/ZelNames.h"
#include "engine/CanvasGroup.h"
#include "engine/HeadlessHarness.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn::test {

class ZelFixture : public SceneFixture {
protected:
    // Past the entrance slide: objects made at 0.1 s, the slide ends at 1.1 s.
    static constexpr double kStarted = 1.2;
    // From the clear drop to the settled clear menu, with time to spare, for up to 20 blocks.
    static constexpr double kClearShown = 5.0;

    explicit ZelFixture(const HarnessOptions& options = {.temporaryDataFolder = true}) : SceneFixture(options) {
        ZelData::Reset();
    }
    ~ZelFixture() override { ZelData::Reset(); }

    // Levels come from the harness's data folder from now on (the shipped ones are copied there).
    void UseOwnLevels() {
        const auto folder = harness_.DataFolder() / "Zel" / "Levels";
        std::filesystem::create_directories(folder);
        for (int n = 1; n <= ZelData::TotalLevel; ++n) {
            const auto name = std::to_string(n) + ".txt";
            std::filesystem::copy_file(std::filesystem::path(RYN_ASSET_DIR) / "Zel" / "Levels" / name, folder / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        std::filesystem::copy(
            std::filesystem::path(RYN_ASSET_DIR) / "i18n", harness_.DataFolder() / "i18n",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        harness_.UseAssetFolder(harness_.DataFolder());
    }
    void WriteLevel(int level, const std::string& text) {
        std::ofstream(harness_.DataFolder() / "Zel" / "Levels" / (std::to_string(level) + ".txt"), std::ios::binary)
            << text;
    }

    void Play(int level, double seconds = kStarted) {
        ZelData::CurrentLevel = level;
        ASSERT_TRUE(Load(SceneNames::Zel_Play));
        harness_.Advance(seconds);
    }

    std::vector<BlockData>& Blocks() { return BlockList::instance->blockList; }
    GameObject& Object(std::uint64_t id) { return *harness_.GetEngine().FindById(id); }
    GameObject& GridCell(int row, int column) { return *harness_.Find(ZelNames::Cell(ZelNames::kMapBG, row, column)); }

    // Presses block k's first cell and drags it so that the block's top-left corner lands on (row, col).
    void DragBlock(int k, int row, int column) {
        const SingleBlockData& cell = Blocks()[k].singleBlockList.front();
        const Vec2 from = harness_.ReferencePointOf(Object(cell.blockObject));
        const Vec2 to = harness_.ReferencePointOf(GridCell(row + cell.rowId, column + cell.columnId));
        harness_.Press(from);
        harness_.DragTo(to, 8);
        harness_.Release();
    }
    void DragEveryBlockToItsFit() {
        for (std::size_t k = 0; k < Blocks().size(); ++k) {
            DragBlock(static_cast<int>(k), Blocks()[k].fitPositionRow, Blocks()[k].fitPositionColumn);
        }
    }

    float GroupAlpha(std::string_view name) {
        GameObject* object = harness_.Find(name);
        const CanvasGroup* group = object ? object->GetComponent<CanvasGroup>() : nullptr;
        return group ? group->alpha : -1;
    }
};

}  // namespace ryn::test
