// A headless engine with the secure store in memory, the local game services in memory behind the
// test double and the cloud save over them in the run's services, counting the operations that end.
// Helpers set the local progress, put a record in the cloud and run frames.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "cloud/SavedGameData.h"
#include "cloud/SavedGames.h"
#include "engine/HeadlessHarness.h"
#include "platform/LocalGameServices.h"
#include "platform/ScriptedGameServices.h"
#include "state/MainMenuObject.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"
#include "support/TestServices.h"

namespace ryn {

class CloudFixture : public ::testing::Test {
protected:
    using Call = ScriptedGameServices::Call;

    CloudFixture() {
        RynData::Reset();
        harness_ = std::make_unique<HeadlessHarness>();
        Engine& engine = harness_->GetEngine();
        engine.SetWallClock(&harness_->Clock());
        SecurePlayerPrefs::Use(harness_->Store(),
                               StoreSecrets{SecretText(32, 'a'), SecretText(32, 'b'), {1, 2, 3, 4, 5, 6, 7, 8}});
        local_ = std::make_unique<LocalGameServices>(LocalGameServicesOptions{}, engine.GetMainThread(),
                                                     engine.GetLog(), harness_->Clock());
        services_ = std::make_unique<ScriptedGameServices>(*local_, engine.GetMainThread());
        run_ = std::make_unique<test::TestServices>(engine, test::TestServices::Given{.games = services_.get()});
        CountEnds();
        engine.RegisterScene(SceneNames::Main, [](Engine&) {});
        harness_->LoadScene(SceneNames::Main);
        mainThread_ = std::this_thread::get_id();
        RynData::LoadedTime = harness_->Clock().Now();
    }
    ~CloudFixture() override {
        run_.reset();
        services_.reset();
        local_.reset();
        harness_.reset();
        RynData::Reset();
    }

    SavedGames& Saves() { return run_->Cloud(); }
    // The cloud save of a new run, as after the game was killed and started again.
    void Restart() {
        run_->NewCloudSave();
        CountEnds();
    }
    void CountEnds() {
        Saves().OperationEnded().AddListener(
            [this](SavedGames::OperationId operation) { ended_.push_back(operation); });
    }

    void SignIn() {
        services_->SignIn({});
        harness_->RunFrames(1);
        ASSERT_TRUE(services_->IsSignedIn());
    }
    // Frames until the cloud operation has finished (or a generous cap).
    void RunToFinish() {
        for (int i = 0; i < 120 && RynData::isGPGSProcessing; ++i) harness_->RunFrames(1);
        ASSERT_FALSE(RynData::isGPGSProcessing);
    }

    static void SetLocalProgress(const std::array<int, 6>& progress) {
        for (int w = 1; w <= 6; ++w) {
            SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(w), progress[static_cast<std::size_t>(w - 1)]);
        }
    }
    // The cloud's saved game, written straight into the local service's store.
    void PutCloud(const std::string& json, PlayedDuration played = PlayedDuration(0)) {
        StoredSavedGame game;
        game.metadata.fileName = std::string(RynData::SavedGame);
        game.metadata.totalPlayedTime = played;
        game.metadata.revision = 1;
        game.data.assign(json.begin(), json.end());
        ASSERT_TRUE(local_->Store().WriteSavedGame(game));
    }
    void PutCloud(const SavedGameData& record, PlayedDuration played = PlayedDuration(0)) {
        PutCloud(record.ToJson(), played);
    }
    std::optional<SavedGameData> Cloud(const std::string& name = std::string(RynData::SavedGame)) {
        StoredSavedGame game;
        if (local_->Store().LoadSavedGame(name, game) != LocalCloudStore::LoadStatus::Found) return std::nullopt;
        return SavedGameData::FromBytes(game.data);
    }
    // A ledger from entries of {name, earned, spent}.
    static CoinLedger Ledger(std::initializer_list<std::tuple<const char*, int, int>> entries) {
        CoinLedger ledger;
        for (const auto& [name, earned, spent] : entries) {
            ledger.Earn(name, earned);
            ledger.Spend(name, spent);
        }
        return ledger;
    }
    // The local coins as a store from before the ledger kept them: "data3" alone.
    static void SetLocalBalance(int coins) {
        SecurePlayerPrefs::DeleteKey(RynData::dataCoinLedger);
        SecurePlayerPrefs::SetInt(RynData::dataNumCoin, coins);
    }
    static void SetLocalCoins(const CoinLedger& ledger) {
        SecurePlayerPrefs::SetString(RynData::dataCoinLedger, ledger.ToText());
        SecurePlayerPrefs::SetInt(RynData::dataNumCoin, ledger.Balance());
    }
    static SavedGameData Record(const std::array<int, 6>& progress, const CoinLedger& coins) {
        SavedGameData record;
        record.Version = "0.1";
        record.SetProgress(progress);
        record.Coins = coins;
        record.NumStarcoin = coins.Balance();
        return record;
    }
    static SavedGameData Record(const std::array<int, 6>& progress, int coins) {
        return Record(progress, CoinLedger::FromBalance(coins, 15));
    }

    std::unique_ptr<HeadlessHarness> harness_;
    std::unique_ptr<LocalGameServices> local_;
    std::unique_ptr<ScriptedGameServices> services_;
    std::unique_ptr<test::TestServices> run_;
    std::vector<SavedGames::OperationId> ended_;  // the numbers OperationEnded told, in order
    std::thread::id mainThread_;
};

}  // namespace ryn
