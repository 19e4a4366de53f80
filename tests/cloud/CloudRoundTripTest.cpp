// The cloud save end to end on real files: games with their own data folders (preference files on
// disk) and one shared cloud folder. Progress survives deleting the preferences, and two games playing
// different worlds both end with the larger progress of every world and the coins of both.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "cloud/SavedGameData.h"
#include "cloud/SavedGames.h"
#include "coins/StarCoins.h"
#include "engine/HeadlessHarness.h"
#include "platform/LocalGameServices.h"
#include "state/FirstLaunch.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "support/TestServices.h"

namespace ryn {
namespace {

namespace fs = std::filesystem;
using Progress = std::array<int, 6>;

// One running game: its engine on a data folder, its store bound, its local services on the cloud.
class Game {
public:
    Game(const fs::path& dataFolder, const fs::path& cloudFolder)
        : harness_(HarnessOptions{.dataFolder = dataFolder}),
          services_(LocalGameServicesOptions{.cloudFolder = cloudFolder}, harness_.GetEngine().GetMainThread(),
                    harness_.GetEngine().GetLog(), harness_.Clock()),
          run_(harness_.GetEngine(), {.games = &services_}) {
        harness_.GetEngine().SetWallClock(&harness_.Clock());
        Activate();
        FirstLaunch::WriteIfFirst(1);
        RynData::LoadedTime = harness_.Clock().Now();
    }
    ~Game() {
        harness_.Store().Flush();
        SecurePlayerPrefs::Release(harness_.Store());
    }

    // The game in front: the static store points at it.
    void Activate() {
        SecurePlayerPrefs::Use(harness_.Store(),
                               StoreSecrets{SecretText(32, 'a'), SecretText(32, 'b'), {1, 2, 3, 4, 5, 6, 7, 8}});
    }
    void SignInAndSync() {
        Activate();
        services_.SignIn([this](bool ok) {
            if (ok) run_.Cloud().GPGSync();
        });
        RunToFinish();
    }
    void Clear(int world, int levels, int coins) {
        Activate();
        const auto key = RynData::dataClearedLevelWorld(world);
        SecurePlayerPrefs::SetInt(key, SecurePlayerPrefs::GetInt(key, 1) + levels);
        for (int i = 0; i < coins; ++i) StarCoins::Earn(CoinGain::DailyBonus);
        run_.Cloud().GPGSave();
        RunToFinish();
    }
    void BuyHint() {
        Activate();
        ASSERT_TRUE(StarCoins::Spend(CoinPrice::Hint));
        run_.Cloud().GPGSave();
        RunToFinish();
    }
    void RunToFinish() {
        harness_.RunFrames(2);
        for (int i = 0; i < 60 && RynData::isGPGSProcessing; ++i) harness_.RunFrames(1);
        ASSERT_FALSE(RynData::isGPGSProcessing);
    }

private:
    HeadlessHarness harness_;
    LocalGameServices services_;
    test::TestServices run_;
};

class CloudRoundTripTest : public ::testing::Test {
protected:
    CloudRoundTripTest() : root_(fs::temp_directory_path() / ("ryn-roundtrip-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        RynData::Reset();
    }
    ~CloudRoundTripTest() override {
        fs::remove_all(root_);
        RynData::Reset();
    }
    fs::path root_;
};

TEST_F(CloudRoundTripTest, ASyncBringsProgressAndCoinsBackAfterThePreferencesAreDeleted) {
    {
        Game game(root_ / "data", root_ / "cloud");
        game.SignInAndSync();
        game.Clear(1, 12, 5);  // 15 + 5 coins
    }
    fs::remove(root_ / "data" / "preferences.json");
    Game game(root_ / "data", root_ / "cloud");
    EXPECT_EQ(LocalWorldProgress(), (Progress{1, 1, 1, 1, 1, 1}));
    game.SignInAndSync();
    EXPECT_EQ(LocalWorldProgress(), (Progress{13, 1, 1, 1, 1, 1}));
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0), 20);
}

TEST_F(CloudRoundTripTest, TwoGamesOnOneCloudEndWithTheLargerProgressOfEveryWorld) {
    Game a(root_ / "a", root_ / "cloud");
    Game b(root_ / "b", root_ / "cloud");
    a.SignInAndSync();
    a.Clear(1, 30, 0);
    b.SignInAndSync();  // takes (31, 1, ...) over
    b.Clear(2, 7, 0);
    a.Clear(3, 4, 0);  // a's save keeps b's world 2 in the cloud: (31, 8, 5, ...)
    a.SignInAndSync();
    b.SignInAndSync();
    a.Activate();
    EXPECT_EQ(LocalWorldProgress(), (Progress{31, 8, 5, 1, 1, 1}));
    b.Activate();
    EXPECT_EQ(LocalWorldProgress(), (Progress{31, 8, 5, 1, 1, 1}));
}

TEST_F(CloudRoundTripTest, CoinsEarnedOnOneGameAndSpentOnTheOtherAddUpOnBoth) {
    Game a(root_ / "a", root_ / "cloud");
    Game b(root_ / "b", root_ / "cloud");
    a.SignInAndSync();
    b.SignInAndSync();
    a.Clear(1, 5, 4);  // 15 first-launch coins, once for the player, and 4 more
    b.BuyHint();       // b has not synced since: 14 there, and the cloud's 19 merged in
    a.SignInAndSync();
    b.SignInAndSync();
    for (Game* game : {&a, &b}) {
        game->Activate();
        EXPECT_EQ(StarCoins::Balance(), 18);
    }
}

}  // namespace
}  // namespace ryn
