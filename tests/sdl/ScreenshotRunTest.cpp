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
#include "engine/KeyValueStore.h"
#include "linerules/LevelReader.h"
#include "state/Config.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "state/StoreBinding.h"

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
    EXPECT_EQ(RunScreenshot(options, config, assets, StoreKeys::DeriveInBackground(config.TakeSecrets())), 0);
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

// A screenshot is a tool's run, not a player's launch: once the first run has written the first-launch
// values, a later run on the same data folder leaves the store's file alone.
TEST(ScreenshotRunTest, AScreenshotIsNoLaunchAndRewritesNothing) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("ryn-shot-again-" + std::to_string(::getpid()));
    CommandLine options;
    options.dataFolder = folder / "data";
    options.world = 6;
    options.level = 100;
    options.screenshot = folder / "shot.png";
    const auto assets = std::make_shared<FileAssetSource>(kAssets);
    const auto config = [] { return Config::Load(kAssets / Config::kAssetName); };  // each run takes its secrets
    const std::filesystem::path storeFile = options.dataFolder / "preferences.json";
    Config firstConfig = config();
    ASSERT_EQ(RunScreenshot(options, firstConfig, assets, StoreKeys::DeriveInBackground(firstConfig.TakeSecrets())), 0);
    const auto firstWrite = std::filesystem::last_write_time(storeFile);
    Config secondConfig = config();
    ASSERT_EQ(RunScreenshot(options, secondConfig, assets, StoreKeys::DeriveInBackground(secondConfig.TakeSecrets())),
              0);
    EXPECT_EQ(std::filesystem::last_write_time(storeFile), firstWrite);

    {
        Config readConfig = config();
        KeyValueStore store(storeFile);
        const StoreBinding binding(store, readConfig);
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumLaunching, 0), 0) << "no launch counted";
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataLanguageSet, 0), 1) << "the first run's values are kept";
    }
    RynData::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ryn
