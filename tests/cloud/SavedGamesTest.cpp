// The cloud save against the local game services: the merge table (every world's larger progress, the
// coins of every device), records from before the coin ledger, failures that write nothing unmerged
// and leave the write pending, damaged records set aside, unanswered operations that end, the
// picker's new saved game, played time, the finish (its listeners, isGPGSProcessing), a new run's
// cloud save beside the old one's late answers, and results on the main thread.
#include <gtest/gtest.h>

#include <algorithm>

#include "CloudFixture.h"
#include "cloud/CloudMerge.h"
#include "cloud/PlayedTime.h"
#include "coins/StarCoins.h"
#include "platform/GameServicesScreens.h"

namespace ryn {
namespace {

using Progress = std::array<int, 6>;

class SavedGamesTest : public CloudFixture {};

TEST_F(SavedGamesTest, SyncMergesEveryValueAndWritesWhatTheCloudLacks) {
    // The values in after and balanceAfter are expected on both sides, in the preferences and in
    // the cloud record.
    struct Case {
        const char* name;
        Progress local;
        CoinLedger localCoins;
        Progress cloud;
        CoinLedger cloudCoins;
        Progress after;
        int balanceAfter;
    };
    // Both sides hold the first-launch coins under the same key, so a merge counts those 15 once.
    const CoinLedger start = Ledger({{"first", 15, 0}});
    // A merge takes the larger earned and the larger spent total for each key, then adds up the
    // keys. The first case gives 15 + (10 - 5) + (3 - 6) = 17. In the last, device A becomes 9
    // earned and 3 spent, so 15 + 6 = 21, where adding both sides' totals would give 24.
    const Case cases[] = {
        {"each side ahead in a world: each world keeps the larger, coins of both devices count",
         {5, 1, 1, 1, 1, 1},
         Ledger({{"first", 15, 0}, {"A", 10, 5}}),
         {3, 2, 1, 1, 1, 1},
         Ledger({{"first", 15, 0}, {"B", 3, 6}}),
         {5, 2, 1, 1, 1, 1},
         17},
        {"local ahead everywhere: the cloud gets the local record",
         {5, 2, 1, 1, 1, 1},
         Ledger({{"first", 15, 0}, {"A", 4, 0}}),
         {3, 2, 1, 1, 1, 1},
         start,
         {5, 2, 1, 1, 1, 1},
         19},
        {"cloud ahead everywhere: the local values come up to it",
         {3, 1, 1, 1, 1, 1},
         start,
         {3, 2, 1, 1, 1, 1},
         Ledger({{"first", 15, 0}, {"B", 0, 6}}),
         {3, 2, 1, 1, 1, 1},
         9},
        {"the same device seen twice: its larger totals, not their sum",
         {4, 4, 1, 1, 1, 1},
         Ledger({{"first", 15, 0}, {"A", 9, 3}}),
         {4, 4, 1, 1, 1, 1},
         Ledger({{"first", 15, 0}, {"A", 6, 3}}),
         {4, 4, 1, 1, 1, 1},
         21},
    };
    // The cases share one fixture, so each sets local progress, local coins and the cloud record
    // anew before it syncs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocalProgress(c.local);
        SetLocalCoins(c.localCoins);
        PutCloud(Record(c.cloud, c.cloudCoins));
        SignIn();
        Saves().GPGSync();
        // The flag is up as soon as the call returns, before a frame has run, so a caller can wait
        // on it at once.
        EXPECT_TRUE(RynData::isGPGSProcessing);
        RunToFinish();
        EXPECT_EQ(LocalWorldProgress(), c.after);
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0), c.balanceAfter);
        const auto cloud = Cloud();
        ASSERT_TRUE(cloud);
        EXPECT_EQ(cloud->Progress(), c.after);
        EXPECT_EQ(cloud->NumStarcoin, c.balanceAfter);
        // The ledgers are compared key by key, since equal balances could hide totals missing for
        // one device.
        EXPECT_EQ(cloud->Coins, StarCoins::Ledger());
        EXPECT_FALSE(Saves().SavePending());
    }
}

TEST_F(SavedGamesTest, ABalanceFromBeforeTheLedgerMergesAsOneDevicesTotals) {
    // Neither side has totals by device here, only a balance, so the merge measures each against
    // the 15 coins both began with.
    struct Case {
        const char* name;
        int local;
        int cloud;
        int after;
    };
    // Both started from the 15 first-launch coins: what each gained or spent beyond them counts.
    const Case cases[] = {
        {"both kept the same balance", 40, 40, 40},
        {"one gained 25, the other spent 5", 40, 10, 35},
        {"both spent, the larger spending counts", 12, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocalProgress({1, 1, 1, 1, 1, 1});
        SetLocalBalance(c.local);
        // The record is written by hand to leave out Coins, which ToJson always writes.
        PutCloud(std::string(R"({"ClearedLevelWorld1":1,"NumStarcoin":)") + std::to_string(c.cloud) + "}");
        SignIn();
        Saves().GPGSync();
        RunToFinish();
        EXPECT_EQ(StarCoins::Balance(), c.after);
        EXPECT_EQ(Cloud()->NumStarcoin, c.after);
    }
}

TEST_F(SavedGamesTest, MergingFollowsEachMembersRule) {
    SetLocalProgress({1, 1, 1, 1, 1, 1});
    SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, 6);
    SecurePlayerPrefs::SetInt(RynData::dataAds, 1);
    SecurePlayerPrefs::SetInt(RynData::dataFBRequest, 1);
    SecurePlayerPrefs::SetString(RynData::PlayedTime, "500");
    // The two sides differ in both directions: some members are ahead locally and some in the
    // cloud, so a merge that simply took one side whole would fail.
    SavedGameData record = Record({2, 1, 1, 1, 1, 1}, 4);
    record.IsAds = 0;
    record.FbRequest = 0;  // never sets a flag back to 0
    record.ReviewReuqest = 1;
    record.Zel_ClearedLevel = 4;  // behind: the local 6 stays
    record.Zel_GetStar10 = 1;
    PutCloud(record, std::chrono::milliseconds(90'000));
    SignIn();
    Saves().GPGSync();
    RunToFinish();
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataAds, 0), 1) << "IsAds is never taken over";
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataFBRequest, 0), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataReviewReq, 0), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::Zel_ClearedLevel, 9), 6);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::Zel_GetStar10, 0), 1);
    // The merged values also go back up: the cloud held 4 and 0 here before the sync.
    EXPECT_EQ(Cloud()->Zel_ClearedLevel, 6);
    EXPECT_EQ(Cloud()->FbRequest, 1);
    // The saved game's own played time, 90,000 milliseconds, has replaced the local 500.
    EXPECT_EQ(SecurePlayerPrefs::GetString(RynData::PlayedTime, ""), "90000");
}

TEST_F(SavedGamesTest, ARecordWithoutVersionKeepsTheLocalPlayedTime) {
    SetLocalProgress({1, 1, 1, 1, 1, 1});
    SecurePlayerPrefs::SetString(RynData::PlayedTime, "500");
    // With no Version member the record reads as version "0". Its progress is still merged, world
    // 3 rising to 4, but the saved game's 90,000 milliseconds are not taken over.
    PutCloud(std::string(R"({"ClearedLevelWorld3":4,"NumStarcoin":2})"), std::chrono::milliseconds(90'000));
    SignIn();
    Saves().GPGSync();
    RunToFinish();
    EXPECT_EQ(LocalWorldProgress(), (Progress{1, 1, 4, 1, 1, 1}));
    EXPECT_EQ(SecurePlayerPrefs::GetString(RynData::PlayedTime, ""), "500");
}

TEST_F(SavedGamesTest, FailuresLeaveLocalValuesAndFinish) {
    // An operation opens the saved game, reads it and then commits, and each round breaks one of
    // these steps. A failure before the merge must leave the preferences as they were.
    for (const Call failing : {Call::Open, Call::Read, Call::Commit}) {
        SCOPED_TRACE(static_cast<int>(failing));
        SetLocalProgress({2, 1, 1, 1, 1, 1});
        SetLocalBalance(20);
        PutCloud(Record({1, 3, 1, 1, 1, 1}, 20));
        SignIn();
        services_->FailNext(failing);
        // Endings of earlier rounds are dropped, so the check below sees this round's sync alone.
        ended_.clear();
        const SavedGames::OperationId sync = Saves().GPGSync();
        RunToFinish();
        // A failed operation still ends exactly once; otherwise whoever waits for it would wait
        // on.
        EXPECT_EQ(ended_, std::vector{sync});
        if (failing == Call::Commit) {
            // The merge itself is local and kept; only the cloud misses the write.
            EXPECT_EQ(LocalWorldProgress(), (Progress{2, 3, 1, 1, 1, 1}));
        } else {
            EXPECT_EQ(LocalWorldProgress(), (Progress{2, 1, 1, 1, 1, 1}));
        }
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0), 20);
        // Whichever step fails, the cloud keeps its old record, and the write stays pending for a
        // later operation.
        EXPECT_EQ(Cloud()->Progress(), (Progress{1, 3, 1, 1, 1, 1}));
        EXPECT_TRUE(Saves().SavePending());
    }
    // The next operation, a plain sync, writes what the failed one could not.
    Saves().GPGSync();
    RunToFinish();
    // The Commit round ran last and left the merged values in the preferences: 2 from the local
    // side, 3 from the cloud.
    EXPECT_EQ(Cloud()->Progress(), (Progress{2, 3, 1, 1, 1, 1}));
    EXPECT_FALSE(Saves().SavePending());
}

TEST_F(SavedGamesTest, ASaveWhoseReadFailsWritesNothingAndTheNextSaveMergesFirst) {
    SetLocalProgress({4, 1, 1, 1, 1, 1});
    PutCloud(Record({1, 7, 1, 1, 1, 1}, 15));
    SignIn();
    // The save has local progress to write but cannot see the cloud's world 2. Writing now would
    // put 1 over the 7 there.
    services_->FailNext(Call::Read);
    Saves().GPGSave();
    RunToFinish();
    EXPECT_EQ(Cloud()->Progress(), (Progress{1, 7, 1, 1, 1, 1})) << "an unmerged record never reaches the cloud";
    Saves().GPGSave();
    RunToFinish();
    // World 2 keeps its 7 because the second save could read and merge before it wrote.
    EXPECT_EQ(Cloud()->Progress(), (Progress{4, 7, 1, 1, 1, 1}));
}

TEST_F(SavedGamesTest, AnUnreadableRecordIsSetAsideBeforeTheLocalRecordIsWritten) {
    SetLocalProgress({2, 1, 1, 1, 1, 1});
    PutCloud(std::string("not json"));
    SignIn();
    Saves().GPGSync();
    RunToFinish();
    EXPECT_EQ(LocalWorldProgress(), (Progress{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Cloud()->Progress(), (Progress{2, 1, 1, 1, 1, 1}));
    const auto games = local_->Store().ListSavedGames();
    // Only the start of the copy's name is fixed, so it is looked up by prefix.
    const auto aside = std::find_if(games.begin(), games.end(), [](const SavedGameMetadata& m) {
        return m.fileName.starts_with("savedgamedata-damaged-");
    });
    ASSERT_NE(aside, games.end());
    StoredSavedGame game;
    local_->Store().LoadSavedGame(aside->fileName, game);
    // The copy holds the damaged bytes exactly as they were, while the usual name now has a
    // readable record.
    EXPECT_EQ(std::string(game.data.begin(), game.data.end()), "not json");
}

TEST_F(SavedGamesTest, AnUnreadableRecordThatCannotBeSetAsideIsNotWrittenOver) {
    SetLocalProgress({2, 1, 1, 1, 1, 1});
    PutCloud(std::string("not json"));
    SignIn();
    // The copy is the first commit of this sync, so the failure hits it and not the write of the
    // local record. That second write must then not happen, or the only copy of the old data would
    // be gone.
    services_->FailNext(Call::Commit);  // the copy's write
    Saves().GPGSync();
    RunToFinish();
    StoredSavedGame game;
    local_->Store().LoadSavedGame(std::string(RynData::SavedGame), game);
    EXPECT_EQ(std::string(game.data.begin(), game.data.end()), "not json");
    EXPECT_TRUE(Saves().SavePending());
}

TEST_F(SavedGamesTest, AnUnansweredOperationEndsAndItsLateAnswerDoesNothing) {
    SetLocalProgress({1, 1, 1, 1, 1, 1});
    PutCloud(Record({5, 1, 1, 1, 1, 1}, 15));
    SignIn();
    // The time limit in frames at 60 a second, plus half a second of margin. The answer is due 100
    // frames after that, so it falls within the 200 frames run further down.
    const int overdue = static_cast<int>(SavedGames::kAnswerSeconds * 60) + 30;
    services_->DelayResults(Call::Open, overdue + 100);
    Saves().GPGSync();
    harness_->RunFrames(overdue);
    EXPECT_FALSE(Saves().Processing());
    EXPECT_FALSE(RynData::isGPGSProcessing);
    harness_->RunFrames(200);  // the answer comes
    // World 1 would be 5 had the late open gone on to read and merge.
    EXPECT_EQ(LocalWorldProgress(), (Progress{1, 1, 1, 1, 1, 1}));
}

TEST_F(SavedGamesTest, AnEmptySavedGameGetsTheLocalRecordWithPlayedTime) {
    SetLocalProgress({7, 1, 1, 1, 1, 1});
    SecurePlayerPrefs::SetString(RynData::PlayedTime, "1000.5");
    SignIn();
    // One minute of play is added to the stored text: 1000.5 + 60,000 = 61000.5 milliseconds. The
    // same total goes into the preferences and into the saved game's metadata.
    harness_->Clock().Set(LocalDateTime::FromDate(2024, 1, 1, 12, 1, 0));  // a minute after LoadedTime
    Saves().GPGSync();
    RunToFinish();
    EXPECT_EQ(Cloud()->Progress(), (Progress{7, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Cloud()->Version, SavedGames::GameVersion());
    EXPECT_EQ(SecurePlayerPrefs::GetString(RynData::PlayedTime, ""), "61000.5");
    StoredSavedGame game;
    local_->Store().LoadSavedGame(std::string(RynData::SavedGame), game);
    EXPECT_EQ(game.metadata.totalPlayedTime, PlayedTime::Parse("61000.5"));
    EXPECT_TRUE(game.metadata.description.starts_with("Saved Game at ")) << game.metadata.description;
    // LoadedTime moves up to the moment of the save, so the minute just counted is not added again
    // by the next one.
    EXPECT_EQ(RynData::LoadedTime.minute, 1);
}

TEST_F(SavedGamesTest, ASaveStartedDuringASyncDoesNotTurnTheSyncIntoAWrite) {
    SetLocalProgress({1, 1, 1, 1, 1, 1});
    PutCloud(Record({9, 1, 1, 1, 1, 1}, 9), std::chrono::hours(1));
    SignIn();
    // The delayed open keeps the sync waiting, so the save one frame later starts while the sync
    // is still under way.
    services_->DelayResults(Call::Open, 3);
    const SavedGames::OperationId sync = Saves().GPGSync();
    harness_->RunFrames(1);
    const SavedGames::OperationId save = Saves().GPGSave();
    RunToFinish();
    EXPECT_EQ(LocalWorldProgress(), (Progress{9, 1, 1, 1, 1, 1}));
    // If the save's wish to write had spread to the waiting sync, the local record with world 1 at
    // 1 could have replaced the 9.
    EXPECT_EQ(Cloud()->Progress(), (Progress{9, 1, 1, 1, 1, 1}));
    EXPECT_EQ(ended_, (std::vector{sync, save})) << "each ends once, under the number its start returned";
}

TEST_F(SavedGamesTest, AWriteTriedAgainAfterALostConflictEndsOnceUnderItsFirstNumber) {
    PutCloud(Record({2, 1, 1, 1, 1, 1}, 5));
    SignIn();
    // Holding the read stops the save between its open and its commit, which leaves room for
    // another device's write.
    services_->HoldResults(Call::Read);
    const SavedGames::OperationId save = Saves().GPGSave();
    harness_->RunFrames(6);
    StoredSavedGame other;  // another device writes after the save's open, with more played time
    local_->Store().LoadSavedGame(std::string(RynData::SavedGame), other);
    const std::string json = Record({4, 1, 1, 1, 1, 1}, 5).ToJson();
    other.data.assign(json.begin(), json.end());
    other.metadata.totalPlayedTime = std::chrono::hours(5);
    // A higher revision than the one the save opened makes its commit find a conflict.
    other.metadata.revision += 1;
    ASSERT_TRUE(local_->Store().WriteSavedGame(other));
    services_->ReleaseHeld(Call::Read);
    RunToFinish();
    // The log line proves that the first write really lost; without it the test could pass with no
    // second try.
    EXPECT_TRUE(harness_->Logged("another version was written meanwhile"));
    // The 4 comes from the other device's record. The save had opened a record with 2, and writing
    // from that would have undone the other's progress.
    EXPECT_EQ(Cloud()->Progress(), (Progress{4, 1, 1, 1, 1, 1}));
    // The second try is part of the same operation, so a caller that keeps the number from GPGSave
    // hears one ending for it.
    EXPECT_EQ(ended_, std::vector{save});
}

TEST_F(SavedGamesTest, ASaveMergesBeforeItWrites) {
    SetLocalProgress({6, 1, 1, 1, 1, 1});
    // The spending is booked under this device's own id. The cloud knows nothing of it yet, and
    // device B's 3 coins are not known here, so both must meet in the merge: 15 - 12 + 3 = 6.
    SetLocalCoins(Ledger({{"first", 15, 0}, {StarCoins::DeviceId().c_str(), 0, 12}}));  // just spent
    PutCloud(Record({2, 9, 1, 1, 1, 1}, Ledger({{"first", 15, 0}, {"B", 3, 0}})));
    SignIn();
    Saves().GPGSave();
    RunToFinish();
    EXPECT_EQ(Cloud()->Progress(), (Progress{6, 9, 1, 1, 1, 1}));
    EXPECT_EQ(Cloud()->NumStarcoin, 6);
    EXPECT_EQ(LocalWorldProgress(), (Progress{6, 9, 1, 1, 1, 1}));
    EXPECT_EQ(StarCoins::Balance(), 6);
}

TEST_F(SavedGamesTest, PickerCreatesAFreshSaveWithTheLocalRecord) {
    // The picker is kept after the call that shows it, so the test can press its buttons in a
    // later frame as a player would.
    struct Screens final : GameServicesScreens {
        std::shared_ptr<SavedGamePicker> picker;
        void ShowLeaderboard(const LeaderboardView&) override {}
        void ShowAchievements(const std::vector<AchievementView>&) override {}
        void ShowSavedGamePicker(std::shared_ptr<SavedGamePicker> p) override { picker = std::move(p); }
    } screens;
    // The services refer to this local object from here on, so it is taken away again at the end,
    // before it goes out of scope.
    local_->SetScreens(&screens);
    SetLocalProgress({3, 3, 1, 1, 1, 1});
    SignIn();
    Saves().OpenSavedGameUI();
    harness_->RunFrames(1);
    ASSERT_TRUE(screens.picker);
    EXPECT_EQ(screens.picker->Options().title, "Select saved game");
    EXPECT_EQ(screens.picker->Options().maxDisplayed, 5u);
    screens.picker->CreateNew();
    harness_->RunFrames(5);
    const auto games = local_->Store().ListSavedGames();
    // Just one game exists: the new save went under its own name and nothing was written under the
    // usual one.
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].fileName, "save" + std::to_string(harness_->Clock().UnixMillis()));  // named by the clock
    EXPECT_EQ(Cloud(games[0].fileName)->Progress(), (Progress{3, 3, 1, 1, 1, 1}));
    local_->SetScreens(nullptr);
}

TEST_F(SavedGamesTest, EveryResultArrivesOnTheMainThreadInALaterFrame) {
    SignIn();
    std::vector<std::thread::id> threads;
    // Still true while the calls below are being made, so a result delivered from inside a call
    // would be caught.
    bool insideCall = true;
    // The read and the commit are asked for from within the open's result, which covers calls made
    // inside a callback as well as those made from outside.
    services_->OpenSavedGame(
        "savedgamedata", SavedGameSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
        [&](SavedGameStatus, const SavedGameMetadata& opened) {
            EXPECT_FALSE(insideCall);
            threads.push_back(std::this_thread::get_id());
            services_->ReadSavedGame(opened, [&](SavedGameStatus, const std::vector<std::uint8_t>&) {
                threads.push_back(std::this_thread::get_id());
            });
            services_->CommitSavedGame(opened, {}, {}, [&](SavedGameStatus, const SavedGameMetadata&) {
                threads.push_back(std::this_thread::get_id());
            });
        });
    services_->ReportScore("board", 1, [&](bool) { threads.push_back(std::this_thread::get_id()); });
    services_->ReportProgress("world", 100, [&](bool) { threads.push_back(std::this_thread::get_id()); });
    insideCall = false;
    EXPECT_TRUE(threads.empty());
    harness_->RunFrames(3);
    // Five results: the open, the read and the commit inside it, the score and the progress.
    ASSERT_EQ(threads.size(), 5u);
    for (const auto& id : threads) EXPECT_EQ(id, mainThread_);
}

TEST_F(SavedGamesTest, FinishTellsEachListenerUntilItStopsListening) {
    SignIn();
    std::vector<SavedGames::OperationId> heard;
    // This listener stands beside the fixture's own, which fills ended_, so removing one can be
    // checked against the other.
    const Signal::ListenerId listener = Saves().OperationEnded().AddListener(
        [&heard](SavedGames::OperationId operation) { heard.push_back(operation); });
    const SavedGames::OperationId first = Saves().GPGSave();
    RunToFinish();
    EXPECT_EQ(heard, std::vector{first});
    Saves().OperationEnded().RemoveListener(listener);
    const SavedGames::OperationId second = Saves().GPGSave();
    RunToFinish();
    // Numbers are not used again, so a listener can tell two operations apart.
    EXPECT_NE(second, first);
    EXPECT_EQ(heard, std::vector{first});
    EXPECT_EQ(ended_, (std::vector{first, second})) << "the other listener still hears";
}

TEST_F(SavedGamesTest, AnOperationLeftUnfinishedByAnEndedRunNeitherHoldsUpNorReachesTheNextRun) {
    SignIn();
    // The open is still unanswered when the run is ended below.
    services_->DelayResults(Call::Open, 30);
    Saves().GPGSync();
    Restart();
    // The flag is static and outlives a run; left up, it would make the new run look busy with an
    // operation it never started.
    EXPECT_FALSE(RynData::isGPGSProcessing);
    // New opens answer without the delay, while the earlier one keeps its place some 30 frames
    // away.
    services_->DelayResults(Call::Open, 0);
    Saves().GPGSave();
    RunToFinish();
    // The one ending is the new run's save; the sync that was cut off reports none.
    EXPECT_EQ(ended_.size(), 1u);
    harness_->RunFrames(40);  // the ended run's open answers now, to a cloud save that has gone
    // The late answer neither adds an ending nor raises the flag again in the new run.
    EXPECT_EQ(ended_.size(), 1u);
    EXPECT_FALSE(RynData::isGPGSProcessing);
}

}  // namespace
}  // namespace ryn
