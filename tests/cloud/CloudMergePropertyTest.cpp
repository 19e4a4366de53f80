// Random histories of two or three devices on one cloud: clears, block clears, daily puzzles solved
// (the same day often on several devices), hints and solutions used, coins earned and spent, a
// once-only reward, syncs and saves that fail at random, and games killed in the middle of a save.
// After every device has synced twice more, all devices and the cloud agree; each progress is the
// largest reached anywhere; every solved day is there with its best time; every hint and solution
// used counts once, and every level cleared without help anywhere is in; the rewards were paid once;
// and the balance is every coin earned less every coin spent. RYN_MERGE_HISTORIES sets the number of
// histories.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>

#include "CloudFixture.h"
#include "cloud/DailyStore.h"
#include "coins/StarCoins.h"
#include "daily/DailyRewards.h"
#include "state/FirstLaunch.h"
#include "state/TallyStore.h"

namespace ryn {
namespace {

constexpr int kWorlds = 2;  // enough for one side to be ahead in one world and behind in another

int HistoryCount() {
    const char* text = std::getenv("RYN_MERGE_HISTORIES");
    return text ? std::atoi(text) : 10'000;
}

class CloudMergePropertyTest : public CloudFixture {
protected:
    struct Expected {
        std::array<int, kWorlds> progress{1, 1};
        int blockProgress = 1;
        bool rewardPaid = false;
        long long coins = 15;      // the first-launch coins, once for the player, and the daily ones
        daily::DailyRecord daily;  // every day solved anywhere, with its best result
        long long hints = 0;       // used anywhere
        long long solutions = 0;
        std::array<std::set<int>, kWorlds> unaided;  // levels cleared without help anywhere
    };

    void StartDevices(int count) {
        devices_.assign(static_cast<std::size_t>(count), {});
        for (int d = 0; d < count; ++d) {
            Switch(d);
            FirstLaunch::WriteIfFirst(1);
        }
    }
    // The store of device `d` in front; the one before keeps its entries.
    void Switch(int d) {
        KeyValueStore& store = harness_->Store();
        if (current_ >= 0) devices_[static_cast<std::size_t>(current_)] = store.Entries();
        store.DeleteAll();
        for (const auto& [key, value] : devices_[static_cast<std::size_t>(d)]) store.Set(key, value);
        current_ = d;
    }
    void Clear(int world) {
        const auto key = RynData::dataClearedLevelWorld(world);
        const int next = SecurePlayerPrefs::GetInt(key, 1) + 1;
        SecurePlayerPrefs::SetInt(key, next);
        expected_.progress[static_cast<std::size_t>(world - 1)] =
            std::max(expected_.progress[static_cast<std::size_t>(world - 1)], next);
    }
    void ClearBlock() {
        const int next = std::min(SecurePlayerPrefs::GetInt(RynData::Zel_ClearedLevel, 1) + 1, 21);
        SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, next);
        expected_.blockProgress = std::max(expected_.blockProgress, next);
        if (next > 10 && SecurePlayerPrefs::GetInt(RynData::Zel_GetStar10, 0) == 0) {
            SecurePlayerPrefs::SetInt(RynData::Zel_GetStar10, 1);
            StarCoins::Earn(CoinGain::BlockLevel10);
            if (!expected_.rewardPaid) expected_.coins += StarCoins::Amount(CoinGain::BlockLevel10);
            expected_.rewardPaid = true;
        }
    }
    // A day of a short span, so devices often solve the same day and runs of 7 come about.
    void SolveDaily(std::mt19937& random) {
        const daily::Day day = daily::AddDays(*daily::ParseDay("2027-12-28"), static_cast<int>(random() % 9));
        const daily::DayResult result{10 + static_cast<int>(random() % 50), static_cast<int>(random() % 3),
                                      random() % 4 == 0, random() % 5 != 0};
        DailyStore::RecordClear(day, result, day, harness_->GetEngine().GetLog());
        expected_.daily.AddClear(day, result);
    }
    // A hint or a solution used, or a level cleared without either (often one another device cleared).
    void Tally(std::mt19937& random) {
        const Log& log = harness_->GetEngine().GetLog();
        switch (random() % 3) {
            case 0:
                TallyStore::CountHint(StarCoins::DeviceId(), log);
                ++expected_.hints;
                break;
            case 1:
                TallyStore::CountSolution(StarCoins::DeviceId(), log);
                ++expected_.solutions;
                break;
            default: {
                const int world = 1 + static_cast<int>(random() % kWorlds);
                const int level = 1 + static_cast<int>(random() % 6);
                TallyStore::CountUnaidedClear(world, level, log);
                expected_.unaided[static_cast<std::size_t>(world - 1)].insert(level);
            }
        }
    }
    void Cloud(std::mt19937& random, bool saving) {
        static constexpr Call kFailing[] = {Call::Open, Call::Read, Call::Commit};
        if (random() % 4 == 0) services_->FailNext(kFailing[random() % 3]);
        saving ? Saves().GPGSave() : Saves().GPGSync();
        RunToFinish();
    }
    // The game dies while its save waits for the platform: whatever reached the cloud stays there.
    void KillDuringSave(std::mt19937& random) {
        services_->DelayResults(random() % 2 ? Call::Read : Call::Commit, 2);
        Saves().GPGSave();
        harness_->RunFrames(static_cast<int>(random() % 4));
        Restart();
        services_->DelayResults(Call::Read, 0);
        services_->DelayResults(Call::Commit, 0);
        harness_->RunFrames(4);
    }
    void Step(std::mt19937& random) {
        Switch(static_cast<int>(random() % devices_.size()));
        switch (random() % 10) {
            case 0: Clear(1 + static_cast<int>(random() % kWorlds)); break;
            case 1: ClearBlock(); break;
            case 2:
                StarCoins::Earn(CoinGain::RewardedVideo);
                expected_.coins += StarCoins::Amount(CoinGain::RewardedVideo);
                break;
            case 3:
                if (StarCoins::Spend(CoinPrice::Solution)) expected_.coins -= StarCoins::Price(CoinPrice::Solution);
                break;
            case 4: Cloud(random, true); break;
            case 5: Cloud(random, false); break;
            case 6: KillDuringSave(random); break;
            case 7: SolveDaily(random); break;
            case 8: Tally(random); break;
            default: Clear(1); break;
        }
    }
    void CheckAgreement() {
        const SavedGameData cloud = *CloudFixture::Cloud();
        for (int d = 0; d < static_cast<int>(devices_.size()); ++d) {
            SCOPED_TRACE(d);
            Switch(d);
            const SavedGameData local = SavedGameData::FromPreferences(SavedGames::GameVersion());
            for (int w = 1; w <= kWorlds; ++w) {
                EXPECT_EQ(local.Progress()[static_cast<std::size_t>(w - 1)],
                          expected_.progress[static_cast<std::size_t>(w - 1)]);
            }
            EXPECT_EQ(local.Progress(), cloud.Progress());
            EXPECT_EQ(local.Zel_ClearedLevel, expected_.blockProgress);
            EXPECT_EQ(local.Zel_GetStar10, expected_.rewardPaid ? 1 : 0);
            EXPECT_EQ(local.Coins, cloud.Coins)
                << local.Coins.ToText() << " against the cloud's " << cloud.Coins.ToText();
            EXPECT_EQ(local.Daily, expected_.daily);
            EXPECT_EQ(local.Daily, cloud.Daily);
            EXPECT_EQ(local.Tally, cloud.Tally);
            EXPECT_EQ(local.Tally.Hints(), expected_.hints);
            EXPECT_EQ(local.Tally.Solutions(), expected_.solutions);
            for (int w = 1; w <= kWorlds; ++w) {
                EXPECT_EQ(local.Tally.UnaidedCleared(w),
                          static_cast<int>(expected_.unaided[static_cast<std::size_t>(w - 1)].size()));
            }
            long long dailyCoins = 0;
            for (const auto& [entry, coins] : daily::CoinsOwed(expected_.daily)) dailyCoins += coins;
            EXPECT_EQ(local.NumStarcoin,
                      std::clamp<long long>(expected_.coins + dailyCoins, 0, CoinLedger::kMaxBalance));
        }
    }

    std::vector<std::map<std::string, std::string>> devices_;
    int current_ = -1;
    Expected expected_;
};

TEST_F(CloudMergePropertyTest, EveryDeviceAndTheCloudAgreeAndNothingIsLostOrDoubled) {
    SignIn();
    const int histories = HistoryCount();
    for (int h = 0; h < histories && !HasFailure(); ++h) {
        SCOPED_TRACE("history " + std::to_string(h));
        std::mt19937 random(static_cast<std::uint32_t>(h));
        local_->Store().DeleteSavedGame(std::string(RynData::SavedGame));
        current_ = -1;
        expected_ = {};
        StartDevices(2 + static_cast<int>(random() % 2));
        const int steps = 10 + static_cast<int>(random() % 30);
        for (int s = 0; s < steps; ++s) Step(random);
        services_->ClearFailures();  // a failure armed for a write that never came would fail a final sync
        for (int round = 0; round < 2; ++round) {
            for (int d = 0; d < static_cast<int>(devices_.size()); ++d) {
                Switch(d);
                Saves().GPGSync();
                RunToFinish();
            }
        }
        CheckAgreement();
    }
}

}  // namespace
}  // namespace ryn
