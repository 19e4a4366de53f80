// The local services' run at exit: a cloud sync under way reaches its end, and one that never ends
// is dropped once the bound has passed, so the program still ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/LocalServicesRun.h"
#include "cloud/SavedGames.h"
#include "engine/HeadlessHarness.h"
#include "platform/LocalGameServices.h"
#include "state/Config.h"
#include "state/RynData.h"
#include "state/StoreBinding.h"

namespace ryn {
namespace {

class LocalServicesRunTest : public ::testing::Test {
protected:
    LocalServicesRunTest() { ::setenv(Config::kPathVariable, kConfig.c_str(), 1); }
    ~LocalServicesRunTest() override { RynData::Reset(); }

    const std::filesystem::path kConfig = std::filesystem::path(RYN_ASSET_DIR) / "config.json";
    Config config_ = Config::Load(kConfig);
    HeadlessHarness harness_{{.temporaryDataFolder = true}};
    const StoreBinding binding_{harness_.Store(), config_};
    LocalServicesRun services_{CommandLine{}, config_, harness_.GetEngine()};
};

TEST_F(LocalServicesRunTest, AtExitASyncUnderWayEndsAndOneThatNeverEndsIsDropped) {
    services_.Games().SignIn({});
    harness_.RunFrames(2);
    services_.Cloud().GPGSync();
    ASSERT_TRUE(RynData::isGPGSProcessing);
    services_.FinishCloudWork(LocalServicesRun::kExitWait);
    EXPECT_FALSE(RynData::isGPGSProcessing) << "the sync ran to its end without frames";
    EXPECT_FALSE(harness_.Logged("dropped"));

    RynData::isGPGSProcessing = true;  // an operation whose platform never answers
    const auto start = std::chrono::steady_clock::now();
    services_.FinishCloudWork(std::chrono::milliseconds{100});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{2}) << "the bound ends the wait";
    EXPECT_TRUE(harness_.Logged("cloud save still under way at exit; it is dropped"));
}

}  // namespace
}  // namespace ryn
