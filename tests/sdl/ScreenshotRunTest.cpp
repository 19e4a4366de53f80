// The headless screenshot run: touches that clear a level, then game time for the results panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/ScreenshotRun.h"
#include "engine/FileAssetSource.h"
#include "linerules/LevelReader.h"
#include "state/Config.h"

namespace ryn {
namespace {

const std::filesystem::path kAssets = RYN_ASSET_DIR;

// The shipped solution of 1-1 as picture pixels of a 540 x 960 screenshot (half the reference
// layout, no margins, y down).
std::vector<Vec2> SolutionTouches() {
    std::ifstream file(kAssets / "Levels/1/1.xml");
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const LevelReadResult read = ReadLevelText(text, {});
    EXPECT_TRUE(read.ok) << read.reason;
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < read.model.Solution.size(); ++i) {
        const Node& node = read.model.nodeList[static_cast<std::size_t>(read.model.SolutionNode(i))];
        points.push_back({node.x / 2.0f, 960 - node.y / 2.0f});
    }
    return points;
}

std::string Screenshot(const std::string& name, double settle) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("ryn-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    CommandLine options;
    options.dataFolder = folder / name;
    options.world = 1;
    options.level = 1;
    options.screenshot = folder / (name + ".png");
    options.touches = {SolutionTouches()};
    options.settleAfterTouches = settle;
    const auto assets = std::make_shared<FileAssetSource>(kAssets);
    Config config = Config::Load(kAssets / Config::kAssetName);
    EXPECT_EQ(RunScreenshot(options, config, assets), 0);
    std::ifstream png(options.screenshot, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(png), {}};
    std::filesystem::remove_all(folder / name);
    std::filesystem::remove(options.screenshot);
    return bytes;
}

TEST(ScreenshotRunTest, GameTimeAfterTheTouchesBringsTheResultsPanelIn) {
    const std::string justCleared = Screenshot("short", 0.1);  // the results panel comes at 0.3 s
    const std::string settled = Screenshot("long", 1.5);
    ASSERT_FALSE(justCleared.empty());
    ASSERT_FALSE(settled.empty());
    EXPECT_NE(justCleared, settled);
}

}  // namespace
}  // namespace ryn
