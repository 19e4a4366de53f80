// The cloud save against the local game services: the merge table (with larger progress of every
// world kept), failures that leave local values alone, the picker's new saved game, played time,
// the finish ("LoadDone", isGPGSProcessing) and results on the main thread.
#include <gtest/gtest.h>

#include "CloudFixture.h"
#include "cloud/CloudMerge.h"
#include "cloud/PlayedTime.h"
#include "platform/GameServicesScreens.h"

namespace ryn {
namespace {

using Progress = std::array<int, 6>;

class SavedGamesTest : public CloudFixture {};

TEST_F(SavedGamesTest, SyncMergesByWorldProgressAndNeverLowersAWorld) {
    struct Case {
        const char* name;
        Progress local;
        int localCoins;
        Progress cloud;
        int cloudCoins;
        Progress localAfter;
        int coinsAfter;
        Progress cloudAfter;
        int cloudCoinsAfter;
    };
    // Coins are not merged by size: when local is ahead in some world, the local 20 goes to the
    // cloud; when the cloud alone is ahead, its 9 comes down. With equal progress the cloud keeps
    // 9 and the game 20, which shows that neither side was written.
    const Case cases[] = {
        {"cloud ahead in world 2, local ahead in world 1: each world keeps the larger, local coins written",
         {5, 1, 1, 1, 1, 1}, 20, {3, 2, 1, 1, 1, 1}, 9, {5, 2, 1, 1, 1, 1}, 20, {5, 2, 1, 1, 1, 1}, 20},
        {"local ahead: the local record is written",
         {5, 2, 1, 1, 1, 1}, 20, {3, 2, 1, 1, 1, 1}, 9, {5, 2, 1, 1, 1, 1}, 20, {5, 2, 1, 1, 1, 1}, 20},
        {"cloud ahead only: the record is taken over, balance too",
         {3, 1, 1, 1, 1, 1}, 20, {3, 2, 1, 1, 1, 1}, 9, {3, 2, 1, 1, 1, 1}, 9, {3, 2, 1, 1, 1, 1}, 9},
        {"equal progress, different balances: nothing changes on either side",
         {4, 4, 1, 1, 1, 1}, 20, {4, 4, 1, 1, 1, 1}, 9, {4, 4, 1, 1, 1, 1}, 20, {4, 4, 1, 1, 1, 1}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one engine and one cloud store, so both sides are set afresh before
        // each sync.
        SetLocalProgress(c.local);
        SecurePlayerPrefs::SetInt(RynData::dataNumCoin, c.localCoins);
        PutCloud(Record(c.cloud, c.cloudCoins));
        SignIn();
        SavedGames::Instance().GPGSync();
        // The flag is up before a frame has run; RunToFinish loops on it and would otherwise
        // return at once.
        EXPECT_TRUE(RynData::isGPGSProcessing);
        RunToFinish();
        EXPECT_EQ(LocalWorldProgress(), c.localAfter);
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0), c.coinsAfter);
        const auto cloud = Cloud();
        ASSERT_TRUE(cloud);
        EXPECT_EQ(cloud->Progress(), c.cloudAfter);
        EXPECT_EQ(cloud->NumStarcoin, c.cloudCoinsAfter);
    }
}

TEST_F(SavedGamesTest, TheDecisionTable) {
    // The arguments are local, then cloud. One differing world is enough to be ahead, and being
    // ahead in different worlds is kBothAhead, with no comparing of sums: {5, 1} against {3, 2}.
    EXPECT_EQ(CloudMerge::Decide({1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}), CloudMerge::kSame);
    EXPECT_EQ(CloudMerge::Decide({1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 2}), CloudMerge::kCloudAhead);
    EXPECT_EQ(CloudMerge::Decide({2, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}), CloudMerge::kLocalAhead);
    EXPECT_EQ(CloudMerge::Decide({5, 1, 1, 1, 1, 1}, {3, 2, 1, 1, 1, 1}), CloudMerge::kBothAhead);
    EXPECT_EQ(CloudMerge::LargerOfEach({5, 1, 7, 1, 1, 1}, {3, 2, 7, 1, 1, 9}), (Progress{5, 2, 7, 1, 1, 9}));
}

TEST_F(SavedGamesTest, TakingOverFollowsEachMembersRule) {
    // The record must be ahead, here 2 against 1 in world 1, or the sync would not take it over
    // and the rules below would not come into play.
    SetLocalProgress({1, 1, 1, 1, 1, 1});
    SecurePlayerPrefs::SetInt(RynData::dataAds, 1);
    SecurePlayerPrefs::SetInt(RynData::dataFBRequest, 1);
    SecurePlayerPrefs::SetString(RynData::PlayedTime, "500");
    SavedGameData record = Record({2, 1, 1, 1, 1, 1}, 4);
    record.IsAds = 0;
    record.FbRequest = 0;     // never sets a flag back to 0
    record.ReviewReuqest = 1;
    record.Zel_ClearedLevel = 0;  // stored as 1
    record.Zel_GetStar10 = 1;
    PutCloud(record, std::chrono::milliseconds(90'000));
    SignIn();
    SavedGames::Instance().GPGSync();
    RunToFinish();
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataAds, 0), 1) << "IsAds is never taken over";
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataFBRequest, 0), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataReviewReq, 0), 1);
    // The default 9 tells a stored 1 from a missing key.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::Zel_ClearedLevel, 9), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::Zel_GetStar10, 0), 1);
    // The played time comes from the saved game's metadata, 90,000 ms, and replaces the local 500.
    EXPECT_EQ(SecurePlayerPrefs::GetString(RynData::PlayedTime, ""), "90000");
}

TEST_F(SavedGamesTest, ARecordWithoutVersionKeepsTheLocalPlayedTime) {
    SetLocalProgress({1, 1, 1, 1, 1, 1});
    SecurePlayerPrefs::SetString(RynData::PlayedTime, "500");
    // With no Version member the record reads as version "0". Its progress is still taken over,
    // but the metadata's 90,000 ms does not replace the local 500.
    PutCloud(std::string(R"({"ClearedLevelWorld3":4,"NumStarcoin":2})"), std::chrono::milliseconds(90'000));
    SignIn();
    SavedGames::Instance().GPGSync();
    RunToFinish();
    EXPECT_EQ(LocalWorldProgress(), (Progress{1, 1, 4, 1, 1, 1}));
    EXPECT_EQ(SecurePlayerPrefs::GetString(RynData::PlayedTime, ""), "500");
}

TEST_F(SavedGamesTest, FailuresLeaveLocalValuesAndFinish) {
    for (const Call failing : {Call::Open, Call::Read, Call::Commit}) {
        SCOPED_TRACE(static_cast<int>(failing));
        SetLocalProgress({2, 1, 1, 1, 1, 1});
        SecurePlayerPrefs::SetInt(RynData::dataNumCoin, 20);
        // Each side is ahead in one world, so the sync has to go through open, read and commit,
        // and each of the three can be made to fail.
        PutCloud(Record({1, 3, 1, 1, 1, 1}, 9));
        SignIn();
        services_->FailNext(failing);
        // loadDone_ adds up over the rounds, so the difference is checked: one finish per sync,
        // even a failed one.
        const int loadDoneBefore = loadDone_;
        SavedGames::Instance().GPGSync();
        RunToFinish();
        EXPECT_EQ(loadDone_, loadDoneBefore + 1);
        if (failing == Call::Commit) {
            // The merge itself is local and kept; only the cloud misses the write.
            EXPECT_EQ(LocalWorldProgress(), (Progress{2, 3, 1, 1, 1, 1}));
        } else {
            // Without a record that was opened and read there is nothing to merge.
            EXPECT_EQ(LocalWorldProgress(), (Progress{2, 1, 1, 1, 1, 1}));
        }
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0), 20);
        EXPECT_EQ(Cloud()->Progress(), (Progress{1, 3, 1, 1, 1, 1}));
    }
}

TEST_F(SavedGamesTest, AnUnreadableRecordIsLeftAloneOnBothSides) {
    SetLocalProgress({2, 1, 1, 1, 1, 1});
    PutCloud(std::string("not json"));
    SignIn();
    SavedGames::Instance().GPGSync();
    RunToFinish();
    EXPECT_EQ(LocalWorldProgress(), (Progress{2, 1, 1, 1, 1, 1}));
    StoredSavedGame game;
    local_->Store().LoadSavedGame(std::string(RynData::SavedGame), game);
    // The raw bytes are compared because Cloud() gives nothing for a record that does not parse.
    EXPECT_EQ(std::string(game.data.begin(), game.data.end()), "not json");
}

TEST_F(SavedGamesTest, AnEmptySavedGameGetsTheLocalRecordWithPlayedTime) {
    SetLocalProgress({7, 1, 1, 1, 1, 1});
    SecurePlayerPrefs::SetString(RynData::PlayedTime, "1000.5");
    SignIn();
    harness_->Clock().Set(LocalDateTime::FromDate(2024, 1, 1, 12, 1, 0));  // a minute after LoadedTime
    // No PutCloud call comes before this sync, so there is no cloud record to merge and the local
    // one is written.
    SavedGames::Instance().GPGSync();
    RunToFinish();
    EXPECT_EQ(Cloud()->Progress(), (Progress{7, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Cloud()->Version, SavedGames::GameVersion());
    // 1000.5 ms stored before, plus the 60,000 ms since LoadedTime.
    EXPECT_EQ(SecurePlayerPrefs::GetString(RynData::PlayedTime, ""), "61000.5");
    StoredSavedGame game;
    local_->Store().LoadSavedGame(std::string(RynData::SavedGame), game);
    EXPECT_EQ(game.metadata.totalPlayedTime, PlayedTime::Parse("61000.5"));
    EXPECT_TRUE(game.metadata.description.starts_with("Saved Game at ")) << game.metadata.description;
    // LoadedTime moves up to the time of the save; left at its old value, it would make the next
    // save add the same minute again.
    EXPECT_EQ(RynData::LoadedTime.minute, 1);
}

TEST_F(SavedGamesTest, ASaveStartedDuringASyncDoesNotTurnTheSyncIntoAWrite) {
    SetLocalProgress({1, 1, 1, 1, 1, 1});
    PutCloud(Record({9, 1, 1, 1, 1, 1}, 9), std::chrono::hours(1));
    SignIn();
    // Holds back the sync's open result, so that the save below starts while the sync is still
    // pending.
    services_->DelayResults(Call::Open, 3);
    SavedGames::Instance().GPGSync();
    harness_->RunFrames(1);
    SavedGames::Instance().GPGSave();  // writes (1,...) with a short played time: loses the conflict
    RunToFinish();
    // The pending sync must still read and merge: carried out as a write, it would leave the local
    // world 1 at 1 and not bring the 9 over.
    EXPECT_EQ(LocalWorldProgress(), (Progress{9, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Cloud()->Progress(), (Progress{9, 1, 1, 1, 1, 1}));
}

TEST_F(SavedGamesTest, ASaveWritesLocalValuesButKeepsAWorldInWhichTheCloudIsFurther) {
    SetLocalProgress({6, 1, 1, 1, 1, 1});
    SecurePlayerPrefs::SetInt(RynData::dataNumCoin, 3);  // just spent on a hint
    PutCloud(Record({2, 9, 1, 1, 1, 1}, 12));
    SignIn();
    // A save merges in one direction: the record sent has the local coins, 3 and not the cloud's
    // 12, and the larger progress of each world, but nothing is taken over locally.
    SavedGames::Instance().GPGSave();
    RunToFinish();
    EXPECT_EQ(Cloud()->Progress(), (Progress{6, 9, 1, 1, 1, 1}));
    EXPECT_EQ(Cloud()->NumStarcoin, 3);
    EXPECT_EQ(LocalWorldProgress(), (Progress{6, 1, 1, 1, 1, 1})) << "local values change only through a sync";
}

TEST_F(SavedGamesTest, PickerCreatesAFreshSaveWithTheLocalRecord) {
    // Stands in for the game's screens: it keeps the picker so that the test can make the player's
    // choice, and the other two calls do nothing.
    struct Screens final : GameServicesScreens {
        std::shared_ptr<SavedGamePicker> picker;
        void ShowLeaderboard(const LeaderboardView&) override {}
        void ShowAchievements(const std::vector<AchievementView>&) override {}
        void ShowSavedGamePicker(std::shared_ptr<SavedGamePicker> p) override { picker = std::move(p); }
    } screens;
    // `screens` lives in the test body while local_ lives until the fixture is destroyed, so the
    // pointer is taken out again at the end.
    local_->SetScreens(&screens);
    SetLocalProgress({3, 3, 1, 1, 1, 1});
    SignIn();
    SavedGames::Instance().OpenSavedGameUI();
    harness_->RunFrames(1);
    ASSERT_TRUE(screens.picker);
    EXPECT_EQ(screens.picker->Options().title, "Select saved game");
    EXPECT_EQ(screens.picker->Options().maxDisplayed, 5u);
    screens.picker->CreateNew();
    harness_->RunFrames(5);
    const auto games = local_->Store().ListSavedGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].fileName.starts_with("save"));
    // The search starts after the 4 letters of "save": the rest of the name may hold digits and
    // nothing else.
    EXPECT_EQ(games[0].fileName.find_first_not_of("0123456789", 4), std::string::npos) << games[0].fileName;
    EXPECT_EQ(Cloud(games[0].fileName)->Progress(), (Progress{3, 3, 1, 1, 1, 1}));
    local_->SetScreens(nullptr);
}

TEST_F(SavedGamesTest, EveryResultArrivesOnTheMainThreadInALaterFrame) {
    SignIn();
    std::vector<std::thread::id> threads;
    // Stays true until the requests below have been made, so an open callback run from inside its
    // own request would fail the check.
    bool insideCall = true;
    services_->OpenSavedGame("savedgamedata", SavedGameSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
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
    // Open, read, commit, score and progress make five. The callbacks write to locals of this test
    // by reference, so they have to have run before it ends.
    ASSERT_EQ(threads.size(), 5u);
    for (const auto& id : threads) EXPECT_EQ(id, mainThread_);
}

TEST_F(SavedGamesTest, FinishTellsMainOnlyWhenItIsTheActiveScene) {
    SignIn();
    SavedGames::Instance().GPGSave();
    RunToFinish();
    EXPECT_EQ(loadDone_, 1);
    // This scene has an object of the same name but registers no LoadDone message; the save there
    // must still finish and lower the flag, while the count stays at 1.
    harness_->GetEngine().RegisterScene("Other", [](Engine& e) { e.CreateObject("MainController"); });
    harness_->LoadScene("Other");
    SavedGames::Instance().GPGSave();
    RunToFinish();
    EXPECT_EQ(loadDone_, 1);
}

TEST_F(SavedGamesTest, AnOperationLeftUnfinishedByAReleasedEngineDoesNotHoldTheNextOneUp) {
    SignIn();
    // Long enough that the sync is still pending at the release.
    services_->DelayResults(Call::Open, 1000);
    SavedGames::Instance().GPGSync();
    Engine& engine = harness_->GetEngine();
    SavedGames::Instance().Release(engine);
    // Release lowers the flag itself, with no frame run; left up, it would stand for an operation
    // that no longer has an engine to finish on.
    EXPECT_FALSE(RynData::isGPGSProcessing);
    services_->DelayResults(Call::Open, 0);
    SavedGames::Instance().Bind(engine);
    SavedGames::Instance().GPGSave();
    RunToFinish();
    // Counts the save alone: the abandoned sync has reported nothing.
    EXPECT_EQ(loadDone_, 1);
}

}  // namespace
}  // namespace ryn
