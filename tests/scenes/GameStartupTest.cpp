// Start-up glue: screen margins, first-launch values written once, and a run without a readable
// configuration.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/HeadlessHarness.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStartup.h"
#include "scenes/ScreenMargins.h"
#include "state/Config.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {
namespace {

// Checks the margin arithmetic on plain numbers, then runs the start-up steps against engines
// built over a temporary folder. The margins and mirrored settings are static fields of RynData,
// and the preference binding is global too, so the tests reset what they share. A harness supplies
// the engine, EnsureDone makes SecurePlayerPrefs usable, and the stored numbers are read back
// through it. Tests of what survives a run build two harnesses in turn over one folder.
TEST(ScreenMarginsTest, CentreTheReferenceLayout) {
    struct Case {
        int width, height, widthMargin, heightMargin;
    };
    // The reference is 1080x1920. For 720x1600 the scale is 1080/720 = 1.5, so the height becomes
    // 2400 and half of the extra 480 is 240, the same as for 1080x2400. For 1440x1920 the height
    // already fits, and half of the extra 360 in width is 180.
    const Case cases[] = {
        {1080, 1920, 0, 0},    // exactly 9:16
        {1080, 2400, 0, 240},  // taller: half of the extra height in reference pixels
        {720, 1600, 0, 240},   // taller, smaller screen: scaled by the width
        {1440, 1920, 180, 0},  // wider
        {540, 960, 0, 0},
    };
    for (const Case& c : cases) {
        // Apply can leave the other margin as it was, so without this the 240 of the 720x1600 row
        // would still stand in Height_Margin at the 1440x1920 row.
        RynData::Reset();
        ScreenMargins::Apply(c.width, c.height);
        EXPECT_EQ(RynData::Width_Margin, c.widthMargin) << c.width << "x" << c.height;
        EXPECT_EQ(RynData::Height_Margin, c.heightMargin) << c.width << "x" << c.height;
    }
    RynData::Reset();
}

TEST(ScreenMarginsTest, TheOtherMarginKeepsItsValue) {
    RynData::Reset();
    // A non-zero mark: with 0 the test could not tell a margin left alone from one that was
    // cleared.
    RynData::Height_Margin = 77;
    ScreenMargins::Apply(1440, 1920);
    EXPECT_EQ(RynData::Height_Margin, 77);
    RynData::Reset();
}

class GameStartupTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Tests within one process reuse the same name, so each must leave the folder deleted.
    GameStartupTest() : folder_(std::filesystem::temp_directory_path() / ("ryn-startup-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        RynData::Reset();
    }
    // The harnesses are locals of the test bodies, so they are gone before their data folder is
    // removed here.
    ~GameStartupTest() override {
        std::filesystem::remove_all(folder_);
        ::unsetenv(Config::kPathVariable);
        RynData::Reset();
    }
    // The final 1 lets a later call replace a path that is already set.
    void UseConfig(const std::filesystem::path& file) { ::setenv(Config::kPathVariable, file.c_str(), 1); }
    std::filesystem::path DevConfig() const { return std::filesystem::path(RYN_ASSET_DIR) / "config.json"; }

    std::filesystem::path folder_;
};

TEST_F(GameStartupTest, FirstLaunchValuesAreWrittenOnlyOnTheFirstStart) {
    UseConfig(DevConfig());
    {
        // The inner scope ends this engine before the second one opens the same folder.
        HeadlessHarness first({.dataFolder = folder_});
        GameStartup::EnsureDone(first.GetEngine());
        EXPECT_EQ(SecurePlayerPrefs::GetInt("data0", 0), 1);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 15);
        // Differs from the first-launch 15, so reading 7 after the next start proves that the
        // value was kept and not written again.
        SecurePlayerPrefs::SetInt("data3", 7);
        GameStartup::EnsureDone(first.GetEngine());
        EXPECT_EQ(SecurePlayerPrefs::GetInt("data0", 0), 1) << "once per run";
    }
    HeadlessHarness second({.dataFolder = folder_});
    GameStartup::EnsureDone(second.GetEngine());
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data0", 0), 2);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 7);
}

TEST_F(GameStartupTest, TheBindingEndsWithTheEngineItsStoreBelongsTo) {
    UseConfig(DevConfig());
    {
        HeadlessHarness harness({.dataFolder = folder_});
        GameStartup::EnsureDone(harness.GetEngine());
        SecurePlayerPrefs::SetInt("data3", 9);
    }
    EXPECT_THROW(SecurePlayerPrefs::GetInt("data3", 0), std::logic_error) << "never a read of a destroyed store";
}

TEST_F(GameStartupTest, AnInMemoryRunStartsFreshWithEachEngine) {
    UseConfig(folder_ / "missing.json");
    {
        HeadlessHarness first({.dataFolder = folder_});
        GameStartup::EnsureDone(first.GetEngine());
        // The missing file puts this run in memory; the 9 is the value that must not reach the
        // second engine.
        SecurePlayerPrefs::SetInt("data3", 9);
    }
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 9) << "the memory store outlives its engine";
    // The folder is the same, yet 15 comes back and not 9: a new start takes a fresh memory store.
    HeadlessHarness second({.dataFolder = folder_});
    GameStartup::EnsureDone(second.GetEngine());
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 15) << "first-launch value of a fresh run";
}

TEST_F(GameStartupTest, SettingsAreMirroredInTheSharedState) {
    UseConfig(DevConfig());
    HeadlessHarness harness;
    // Bound by hand so that the settings can be stored before the start-up steps read them. A
    // launch count of 3 marks a run that is not the first.
    SecurePlayerPrefs::Use(harness.Store(), Config::Load(DevConfig()).Secrets());
    SecurePlayerPrefs::SetInt("data0", 3);
    SecurePlayerPrefs::SetInt("data41", 2);
    SecurePlayerPrefs::SetInt("data08", 1);
    GameStartup::EnsureDone(harness.GetEngine());
    EXPECT_EQ(RynData::Theme, THEME::BLACK);
    EXPECT_TRUE(RynData::isAutoReset);
    EXPECT_FALSE(RynData::isColorBlind);
}

TEST_F(GameStartupTest, AnUnreadableConfigurationKeepsTheRunInMemory) {
    UseConfig(folder_ / "missing.json");
    HeadlessHarness harness({.dataFolder = folder_});
    GameStartup::EnsureDone(harness.GetEngine());
    EXPECT_TRUE(harness.Logged("kept in memory only"));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 15) << "the game still runs";
    EXPECT_TRUE(harness.Store().Entries().empty()) << "the store on disk is left alone";
}

TEST_F(GameStartupTest, APlainStartOpensTheFirstLevelNotYetCleared) {
    UseConfig(DevConfig());
    // Progress is the number of the next level to play, so 37 opens level 37. With all 140 levels
    // cleared it stands at 141, which is held to 140, the last level.
    for (const auto& [progress, level] : {std::pair{1, 1}, std::pair{37, 37}, std::pair{141, 140}}) {
        HeadlessHarness harness;
        SecurePlayerPrefs::Use(harness.Store(), Config::Load(DevConfig()).Secrets());
        SecurePlayerPrefs::SetInt("data0", 1);
        SecurePlayerPrefs::SetInt("data51", progress);
        // A wrong world on purpose, so the 1 expected below must come from the call.
        RynData::World = 4;
        EXPECT_EQ(StartAtFirstUnclearedLevel(harness.GetEngine()), "Play");
        EXPECT_EQ(RynData::World, 1);
        EXPECT_EQ(RynData::Level, level) << "progress " << progress;
    }
}

}  // namespace
}  // namespace ryn
