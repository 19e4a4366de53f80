// A saved game survives the game being killed while it writes: a child process commits saved games
// in a loop and is killed with SIGKILL at random moments, many of them between the temp file and its
// rename; after each kill the saved game loads whole, holding the last write the child saw finish or
// the one after it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "platform/LocalCloudStore.h"

namespace ryn {
namespace {

namespace fs = std::filesystem;

// Data of round r: the round, then filler, so a torn file could not pass for a whole one.
std::vector<std::uint8_t> DataOf(std::int32_t round) {
    std::string text = std::to_string(round) + ":" + std::string(2000, static_cast<char>('a' + round % 26));
    return {text.begin(), text.end()};
}

[[noreturn]] void WriteForever(const fs::path& folder, int reportFd, std::int32_t firstRound) {
    const Log quiet([](LogLevel, std::string_view) {});
    LocalCloudStore store(folder, quiet);
    // Ready: the parent starts its clock only now, so a busy machine cannot kill a child that never wrote.
    constexpr std::int32_t ready = 0;
    if (::write(reportFd, &ready, sizeof ready) < 0) ::_exit(3);
    for (std::int32_t round = firstRound;; ++round) {
        StoredSavedGame game;
        game.metadata.fileName = "savedgamedata";
        game.metadata.revision = static_cast<std::uint64_t>(round);
        game.metadata.totalPlayedTime = PlayedDuration(round);
        game.data = DataOf(round);
        if (store.WriteSavedGame(game) && ::write(reportFd, &round, sizeof round) < 0) ::_exit(3);
    }
}

TEST(CloudCrashTest, AKillMidWriteLeavesThePreviousSavedGameReadable) {
    const fs::path folder = fs::temp_directory_path() / ("ryn-cloud-crash-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const std::uint32_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lifeMicros(300, 8000);
    const Log quiet([](LogLevel, std::string_view) {});

    std::int32_t round = 1, lastFinished = 0;
    int killsBeforeRename = 0;
    for (int kill = 0; kill < 150; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            WriteForever(folder, fds[1], round);
        }
        ::close(fds[1]);
        std::int32_t ready = -1;
        ASSERT_EQ(::read(fds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready))
            << "the writer never started";
        std::this_thread::sleep_for(std::chrono::microseconds(lifeMicros(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::int32_t reported = 0;
        while (::read(fds[0], &reported, sizeof reported) == static_cast<ssize_t>(sizeof reported)) {
            lastFinished = std::max(lastFinished, reported);
        }
        ::close(fds[0]);
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++killsBeforeRename;
        }
        LocalCloudStore store(folder, quiet);
        StoredSavedGame game;
        if (lastFinished == 0 && store.LoadSavedGame("savedgamedata", game) == LocalCloudStore::LoadStatus::Missing) {
            continue;  // killed before the very first write finished
        }
        ASSERT_EQ(store.LoadSavedGame("savedgamedata", game), LocalCloudStore::LoadStatus::Found) << "kill " << kill;
        const auto loaded = static_cast<std::int32_t>(game.metadata.revision);
        ASSERT_EQ(game.data, DataOf(loaded)) << "kill " << kill << ": data and metadata from different writes";
        ASSERT_GE(loaded, lastFinished) << "kill " << kill << ": a finished write was lost";
        // The write the child was in may have reached its rename without a report.
        const std::int32_t newestPossible = std::max(lastFinished + 1, round);
        ASSERT_LE(loaded, newestPossible) << "kill " << kill;
        round = newestPossible + 1;
        // Stray temp files stay until they are a minute old; clear them so each kill is counted once.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) fs::remove(entry.path());
        }
    }
    EXPECT_GT(killsBeforeRename, 0) << "no kill landed between a temp file and its rename";
    RecordProperty("killsBetweenTempAndRename", killsBeforeRename);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace ryn
