// The local game services against a real cloud folder: results only through the main-thread queue,
// saved games surviving a new service on the same folder, conflicts settled by played time, names
// that could leave the folder refused, and the test double's failures and delays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "engine/FixedWallClock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "platform/GameServicesScreens.h"
#include "platform/LocalGameServices.h"
#include "platform/ScriptedGameServices.h"

namespace ryn {
namespace {

// Runs LocalGameServices on a real temporary folder, with a clock and a main-thread queue that the
// tests move by hand. A request hands over a callback, and its result shows up once Frame has run
// the queue, so the helpers make the call, run one frame and return what the callback stored.
// Saved-game calls need a sign-in first, and a commit or a read takes the metadata that an open
// returned. Services made by one fixture share its folder, queue, clock and log, so two of them
// can act as two games on one cloud folder.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class LocalGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests running side by side in separate processes
        // out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("ryn-cloud-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by a run that never reached TearDown could
        // otherwise bring its saved games into this one.
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Each call builds another service over the same folder. Dropping one and making the next is
    // how a test imitates the game being started again.
    std::unique_ptr<LocalGameServices> Make(bool signInFails = false, bool writesOff = false) {
        return std::make_unique<LocalGameServices>(
            LocalGameServicesOptions{.cloudFolder = folder_, .signInFails = signInFails, .writesOff = writesOff},
            queue_, log_, clock_);
    }
    // Every file of the cloud folder with its bytes.
    std::map<std::string, std::string> FolderFiles() const {
        // A directory is listed in no set order. The map sorts by file name, so two snapshots are
        // equal exactly when the names and the bytes are.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }
    // One frame's worth of queued results.
    void Frame() { queue_.RunPending(); }
    // A result queued from inside a callback waits for the next run of the queue, so n frames
    // cannot be folded into one.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // ASSERT_TRUE returns from this helper only: after a failed sign-in the test is marked failed
    // but its body goes on.
    void SignIn(GameServices& services) {
        services.SignIn({});
        Frame();
        ASSERT_TRUE(services.IsSignedIn());
    }

    // The callback writes to this method's locals by reference, so the result has to arrive within
    // the one Frame below; a later one would write to variables that are gone. The status starts
    // as IoError so that a callback that never ran also fails the check. The returned metadata is
    // what Commit and Read work from.
    SavedGameMetadata Open(GameServices& services, const std::string& name) {
        SavedGameMetadata opened;
        SavedGameStatus status = SavedGameStatus::IoError;
        services.OpenSavedGame(name, SavedGameSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                               [&](SavedGameStatus s, const SavedGameMetadata& m) { status = s, opened = m; });
        Frame();
        EXPECT_EQ(status, SavedGameStatus::Success);
        return opened;
    }

    // The status is returned and not checked here, because some tests expect ConflictLost or
    // WritesOff. IoError can also mean that no result arrived within the frame.
    SavedGameStatus Commit(GameServices& services, const SavedGameMetadata& opened, std::string_view text,
                           PlayedDuration played) {
        SavedGameStatus status = SavedGameStatus::IoError;
        services.CommitSavedGame(opened, {.playedTime = played, .description = "desc"}, Bytes(text),
                                 [&](SavedGameStatus s, const SavedGameMetadata&) { status = s; });
        Frame();
        return status;
    }

    std::string Read(GameServices& services, const SavedGameMetadata& opened) {
        std::string text = "<none>";
        services.ReadSavedGame(opened, [&](SavedGameStatus s, const std::vector<std::uint8_t>& bytes) {
            if (s == SavedGameStatus::Success) text.assign(bytes.begin(), bytes.end());
        });
        Frame();
        return text;
    }

    std::filesystem::path folder_;
    MainThreadQueue queue_;
    FixedWallClock clock_;
    // Declared before log_, whose sink appends to it, so the list exists before the first line can
    // be logged and is destroyed after the log.
    std::vector<std::string> lines_;
    Log log_{[this](LogLevel, std::string_view line) { lines_.emplace_back(line); }};
};

TEST_F(LocalGameServicesTest, ResultsArriveOnlyWhenTheQueueRunsNeverInsideTheCall) {
    auto services = Make();
    bool called = false;
    std::thread::id calledOn;
    services->SignIn([&](bool ok) {
        called = ok;
        calledOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(called);
    // The signed-in state changes together with the queued result, not at the call.
    EXPECT_FALSE(services->IsSignedIn());
    // Running the queue on another thread shows that callbacks run on the thread that runs the
    // queue, not on the one that made the call. The join comes before the checks, so both
    // variables are written by then.
    std::thread([&] { queue_.RunPending(); }).join();  // whoever runs the queue is the main thread
    EXPECT_TRUE(called);
    EXPECT_NE(calledOn, std::this_thread::get_id());

    // A call made from inside a result waits for the next frame.
    int reports = 0;
    services->ReportScore("board", 3, [&](bool) { services->ReportScore("board", 4, [&](bool) { ++reports; }); });
    Frame();
    // The first run called the outer callback, which queued the second report. Had that run gone
    // on until the queue was empty, reports would be 1 here, and a callback that makes a new call
    // each time could keep a frame from ending.
    EXPECT_EQ(reports, 0);
    Frame();
    EXPECT_EQ(reports, 1);
}

TEST_F(LocalGameServicesTest, SignInCanBeSetToFailAndEverythingElseThenFails) {
    auto services = Make(/*signInFails=*/true);
    // The results in this test start at the opposite of what is expected, so a callback that never
    // arrives fails the test as well.
    bool result = true;
    services->SignIn([&](bool ok) { result = ok; });
    Frame();
    EXPECT_FALSE(result);
    SavedGameStatus status = SavedGameStatus::Success;
    services->OpenSavedGame("savedgamedata", SavedGameSource::ReadCacheOrNetwork,
                            ConflictResolution::UseLongestPlaytime,
                            [&](SavedGameStatus s, const SavedGameMetadata&) { status = s; });
    bool reported = true;
    services->ReportScore("board", 1, [&](bool ok) { reported = ok; });
    // Both calls were made outside a callback, so one frame delivers both results.
    Frame();
    EXPECT_EQ(status, SavedGameStatus::NotSignedIn);
    EXPECT_FALSE(reported);
}

TEST_F(LocalGameServicesTest, ASavedGameOutlivesTheServiceWithItsMetadata) {
    {
        // This service is destroyed at the end of the block, so the second one can know the saved
        // game only from the folder.
        auto services = Make();
        SignIn(*services);
        const SavedGameMetadata opened = Open(*services, "savedgamedata");
        EXPECT_EQ(Read(*services, opened), "");  // new and empty
        EXPECT_EQ(Commit(*services, opened, "{\"a\":1}", PlayedDuration(12345)), SavedGameStatus::Success);
    }
    auto services = Make();
    SignIn(*services);
    const SavedGameMetadata opened = Open(*services, "savedgamedata");
    EXPECT_EQ(Read(*services, opened), "{\"a\":1}");
    EXPECT_EQ(opened.totalPlayedTime, PlayedDuration(12345));
    EXPECT_EQ(opened.description, "desc");
    // The test never moves the clock, so the time of the commit is still the current time.
    EXPECT_EQ(opened.lastModifiedMs, clock_.UnixMillis());
}

TEST_F(LocalGameServicesTest, SavedGamesScoresAndProgressAreStampedByTheGivenClock) {
    clock_.Set(LocalDateTime::FromDate(2031, 5, 6, 7, 8, 9));
    // 22405 days of 86400 s make 1935792000 s; 07:08:09 adds 25689 s, giving 1935817689 s, or that
    // times 1000 in milliseconds.
    constexpr std::int64_t kThen = 1935817689000;  // 2031-05-06 07:08:09 UTC
    // Checks the constant against the clock first, so that a mismatch further down points to the
    // stamping.
    ASSERT_EQ(clock_.UnixMillis(), kThen);
    auto services = Make();
    SignIn(*services);
    ASSERT_EQ(Commit(*services, Open(*services, "savedgamedata"), "x", PlayedDuration(1)), SavedGameStatus::Success);
    services->ReportScore("board", 7, {});
    services->ReportProgress("world1", 50, {});
    Frame();
    EXPECT_EQ(Open(*services, "savedgamedata").lastModifiedMs, kThen);
    EXPECT_EQ(services->Store().Scores().at("board").modifiedMs, kThen);
    EXPECT_EQ(services->Store().Progress().at("world1").modifiedMs, kThen);
}

TEST_F(LocalGameServicesTest, AConflictKeepsTheVersionWithTheLongerPlayedTime) {
    auto first = Make();
    auto second = Make();
    SignIn(*first);
    SignIn(*second);
    const SavedGameMetadata openedByFirst = Open(*first, "savedgamedata");
    // Both services open before either commits. The second one's metadata therefore predates the
    // first one's write, and that makes its commit a conflict.
    const SavedGameMetadata openedBySecond = Open(*second, "savedgamedata");
    ASSERT_EQ(Commit(*first, openedByFirst, "long", PlayedDuration(500)), SavedGameStatus::Success);
    // 500 played against 100: the stored version stays and the late commit is told that it lost.
    EXPECT_EQ(Commit(*second, openedBySecond, "short", PlayedDuration(100)), SavedGameStatus::ConflictLost);
    EXPECT_EQ(Read(*second, Open(*second, "savedgamedata")), "long");

    // Opened again after the other's write there is no conflict: the newer open wins whatever its time.
    EXPECT_EQ(Commit(*second, Open(*second, "savedgamedata"), "after", PlayedDuration(50)), SavedGameStatus::Success);
    EXPECT_EQ(Read(*first, Open(*first, "savedgamedata")), "after");
}

TEST_F(LocalGameServicesTest, NamesThatCouldLeaveTheFolderAreRefused) {
    auto services = Make();
    SignIn(*services);
    for (const std::string& name :
         std::vector<std::string>{"../escape", "a/b", ".hidden", "", std::string(101, 'x'), "sp ace"}) {
        SavedGameStatus status = SavedGameStatus::Success;
        services->OpenSavedGame(name, SavedGameSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                                [&](SavedGameStatus s, const SavedGameMetadata&) { status = s; });
        Frame();
        EXPECT_EQ(status, SavedGameStatus::BadName) << name;
    }
    // "../escape" joined to the folder would name this file beside it, so its absence shows that
    // the refused open left nothing there.
    EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "escape.savedgame"));
}

TEST_F(LocalGameServicesTest, ADamagedSavedGameIsSetAsideAndOpensAsNew) {
    auto services = Make();
    SignIn(*services);
    Commit(*services, Open(*services, "savedgamedata"), "good", PlayedDuration(1));
    // Replaces the whole file behind the service's back. The temporary stream closes at the end of
    // the statement, so the bytes are in the file before the next open reads it.
    std::ofstream(folder_ / "savedgamedata.savedgame", std::ios::trunc) << "{\"description\":\"x\"}\ntorn";
    const SavedGameMetadata opened = Open(*services, "savedgamedata");
    EXPECT_EQ(Read(*services, opened), "");
    // The damaged file is moved to another name and not deleted, which frees the original name for
    // the commit below.
    EXPECT_TRUE(std::filesystem::exists(folder_ / "savedgamedata.savedgame.corrupt-1"));
    EXPECT_EQ(Commit(*services, opened, "fresh", PlayedDuration(2)), SavedGameStatus::Success);
}

TEST_F(LocalGameServicesTest, ScoresAndProgressKeepTheirBestAcrossRuns) {
    {
        auto services = Make();
        SignIn(*services);
        services->ReportScore("board", 7, {});
        // The lower value comes second in both pairs: 7 then 3 must leave 7, and 100 then 20 must
        // leave 100.
        services->ReportScore("board", 3, {});
        services->ReportProgress("world1", 100, {});
        services->ReportProgress("world1", 20, {});
        Frame();
    }
    // A fresh store on the folder is asked, not the service, so the values come from the files.
    LocalCloudStore store(folder_, log_);
    EXPECT_EQ(store.Scores().at("board").score, 7);
    EXPECT_EQ(store.Progress().at("world1").percent, 100);
}

// A second game on one data folder saves nothing, the shared cloud folder included, yet can still
// read what the first game saved there.
TEST_F(LocalGameServicesTest, WithWritesOffTheFolderIsReadButNeverChanged) {
    {
        auto first = Make();
        SignIn(*first);
        ASSERT_EQ(Commit(*first, Open(*first, "save"), "first", PlayedDuration(5)), SavedGameStatus::Success);
        first->ReportScore("board", 7, {});
        first->ReportProgress("world1", 50, {});
        Frame();
    }
    // Taken after the frame that finished the first game's reports, so no write of its own is
    // still to come.
    const auto before = FolderFiles();
    // Drops the first game's lines, so the count at the end covers the second game alone.
    lines_.clear();

    auto second = Make(false, true);
    SignIn(*second);
    const SavedGameMetadata opened = Open(*second, "save");
    EXPECT_EQ(Read(*second, opened), "first");
    EXPECT_EQ(Commit(*second, opened, "second", PlayedDuration(9)), SavedGameStatus::WritesOff);
    // "other" does not exist in the folder. Opening it still succeeds, but must not create a file,
    // which the folder comparison at the end would show.
    EXPECT_EQ(Commit(*second, Open(*second, "other"), "second", PlayedDuration(9)), SavedGameStatus::WritesOff);
    std::vector<bool> reported;
    // 9 would beat the stored 7, and 100 the stored 50, so these reports fail because writing is
    // off and not because they are too low.
    second->ReportScore("board", 9, [&](bool ok) { reported.push_back(ok); });
    second->ReportProgress("world1", 100, [&](bool ok) { reported.push_back(ok); });
    Frame();
    EXPECT_EQ(reported, (std::vector<bool>{false, false}));

    struct Screens final : GameServicesScreens {
        std::shared_ptr<SavedGamePicker> picker;
        void ShowLeaderboard(const LeaderboardView&) override {}
        void ShowAchievements(const std::vector<AchievementView>&) override {}
        void ShowSavedGamePicker(std::shared_ptr<SavedGamePicker> p) override { picker = std::move(p); }
    } screens;
    second->SetScreens(&screens);
    second->ShowSavedGamePicker({.title = "t"}, {});
    Frame();
    ASSERT_TRUE(screens.picker);
    // Entry 0 is a file that the first game saved, so a deletion that went through would change
    // the folder.
    EXPECT_FALSE(screens.picker->Delete(0));

    EXPECT_EQ(FolderFiles(), before);
    // Two commits, two reports and one deletion were refused, yet one line was logged.
    EXPECT_EQ(lines_.size(), 1u) << "said once, not at every refused write";
}

TEST_F(LocalGameServicesTest, TheDoubleFailsAndDelaysOnDemand) {
    auto local = Make();
    ScriptedGameServices services(*local, queue_);
    services.FailNext(ScriptedGameServices::Call::SignIn);
    services.DelayResults(ScriptedGameServices::Call::SignIn, 3);
    int results = 0;
    bool last = false;
    services.SignIn([&](bool ok) { ++results, last = ok; });
    // A scripted failure does not take the extra frame of the local service: with a delay of 3 it
    // arrives in the third frame, so two frames still show nothing.
    Frames(2);
    EXPECT_EQ(results, 0);
    Frame();
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(last);

    services.SignIn([&](bool ok) { ++results, last = ok; });
    // FailNext was used up by the first call, but the delay still applies: 1 + 3 frames, so the
    // result comes in the fourth.
    Frames(3);
    EXPECT_EQ(results, 1);  // one frame for the local service, three more for the delay
    Frame();
    EXPECT_EQ(results, 2);
    EXPECT_TRUE(last);
}

TEST_F(LocalGameServicesTest, ThePickerListsAtMostItsCountNewestFirstAndDeletes) {
    auto services = Make();
    SignIn(*services);
    for (int i = 0; i < 7; ++i) {
        Commit(*services, Open(*services, "save" + std::to_string(i)), "x", PlayedDuration(i));
        // Gives each save its own time, so that newest first is one definite order, save6 down to
        // save0.
        clock_.Advance(std::chrono::milliseconds(1));
    }
    struct Screens final : GameServicesScreens {
        std::shared_ptr<SavedGamePicker> picker;
        void ShowLeaderboard(const LeaderboardView&) override {}
        void ShowAchievements(const std::vector<AchievementView>&) override {}
        void ShowSavedGamePicker(std::shared_ptr<SavedGamePicker> p) override { picker = std::move(p); }
    } screens;
    services->SetScreens(&screens);
    SelectUIStatus status = SelectUIStatus::Failed;
    SavedGameMetadata chosen;
    // Choosing a new game returns an empty name, which is also what untouched metadata could hold;
    // "unset" tells the two apart.
    chosen.fileName = "unset";
    services->ShowSavedGamePicker({.title = "t", .maxDisplayed = 5},
                                  [&](SelectUIStatus s, const SavedGameMetadata& m) { status = s, chosen = m; });
    Frame();
    ASSERT_TRUE(screens.picker);
    ASSERT_EQ(screens.picker->Entries().size(), 5u);
    EXPECT_EQ(screens.picker->Entries().front().fileName, "save6");
    EXPECT_TRUE(screens.picker->Delete(0));
    EXPECT_EQ(screens.picker->Entries().front().fileName, "save5");
    // Seven saves less the deleted save6 leave six. The list fills up again to its limit of five,
    // save5 to save1.
    EXPECT_EQ(screens.picker->Entries().size(), 5u);
    screens.picker->CreateNew();
    screens.picker->Close();  // the showing has ended; this changes nothing
    // CreateNew has ended the showing, but its result waits in the queue like the others.
    EXPECT_EQ(status, SelectUIStatus::Failed);
    Frame();
    EXPECT_EQ(status, SelectUIStatus::SavedGameSelected);
    // SavedGameSelected with an empty file name means that the player asked for a new saved game.
    EXPECT_EQ(chosen.fileName, "");
}

}  // namespace
}  // namespace ryn
