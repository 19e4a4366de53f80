// The preference file survives the game being killed at any moment: a child process writes in a loop
// and is killed with SIGKILL at random times; after each kill the file loads, holds one whole
// snapshot of every key, keeps every write the child saw finish, and misses at most the last second.
#include "engine/KeyValueStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace ryn {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 10;

// What the child tells its parent: round `round` was set, or was flushed to disk.
struct Report {
    char kind;  // 'S' set, 'F' flushed
    std::int32_t round;
};

enum class FlushMode { EveryRound, AfterASecond };

[[noreturn]] void WriteForever(const fs::path& file, int reportFd, FlushMode mode, std::int32_t firstRound) {
    KeyValueStore store(file);
    const auto start = Clock::now();
    for (std::int32_t round = firstRound;; ++round) {
        for (int k = 0; k < kKeys; ++k) store.Set("key" + std::to_string(k), std::to_string(round));
        Report report{'S', round};
        if (::write(reportFd, &report, sizeof report) < 0) ::_exit(3);
        if (mode == FlushMode::EveryRound) {
            if (store.Flush()) {
                report.kind = 'F';
                if (::write(reportFd, &report, sizeof report) < 0) ::_exit(3);
            }
        } else {
            store.Tick(std::chrono::duration<double>(Clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

struct Received {
    Clock::time_point at;
    Report report;
};

class KeyValueStoreCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("ryn-kvs-crash-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "prefs.json";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs a writer for `life`, kills it, and returns everything it reported.
    std::vector<Received> RunAndKill(FlushMode mode, std::chrono::microseconds life, std::int32_t firstRound) {
        int fds[2];
        EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            WriteForever(file_, fds[1], mode, firstRound);
        }
        ::close(fds[1]);
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        std::vector<Received> received;
        const auto drain = [&] {
            Report report{};
            while (::read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
                received.push_back({Clock::now(), report});
            }
        };
        const auto killAt = Clock::now() + life;
        while (Clock::now() < killAt) {
            drain();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        drain();
        ::close(fds[0]);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        return received;
    }

    // The one round every key holds (0 before the first write), or -1 when the keys disagree.
    std::int32_t SnapshotRound() const {
        KeyValueStore store(file_);
        if (store.Entries().empty()) return 0;
        std::int32_t round = -1;
        for (int k = 0; k < kKeys; ++k) {
            const auto value = store.Get("key" + std::to_string(k));
            if (!value) return -1;
            const std::int32_t r = std::stoi(*value);
            if (k > 0 && r != round) return -1;
            round = r;
        }
        return round;
    }

    fs::path folder_;
    fs::path file_;
};

std::int32_t LastOf(const std::vector<Received>& received, char kind, Clock::time_point notAfter) {
    std::int32_t last = 0;
    for (const Received& r : received) {
        if (r.report.kind == kind && r.at <= notAfter) last = std::max(last, r.report.round);
    }
    return last;
}

TEST_F(KeyValueStoreCrashTest, AKillDuringWritesNeverTearsOrLosesTheFile) {
    const std::uint32_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lifeMicros(500, 15000);
    std::int32_t round = 1;
    for (int kill = 0; kill < 200; ++kill) {
        const auto received = RunAndKill(FlushMode::EveryRound, std::chrono::microseconds(lifeMicros(random)), round);
        const std::int32_t flushed = LastOf(received, 'F', Clock::time_point::max());
        const std::int32_t set = LastOf(received, 'S', Clock::time_point::max());
        const std::int32_t loaded = SnapshotRound();
        ASSERT_NE(loaded, -1) << "kill " << kill << ": the keys do not hold one whole snapshot";
        ASSERT_GE(loaded, flushed) << "kill " << kill << ": a finished write was lost";
        ASSERT_LE(loaded, std::max(set + 1, round)) << "kill " << kill;
        round = std::max(set, round) + 1;
    }
}

TEST_F(KeyValueStoreCrashTest, AtMostTheLastSecondOfChangesIsMissing) {
    constexpr auto kSlack = std::chrono::milliseconds(300);  // one write and the scheduler's delays
    std::int32_t round = 1;
    for (const int lifeMillis : {1300, 1700, 2100}) {
        const auto killedAt = Clock::now() + std::chrono::milliseconds(lifeMillis);
        const auto received = RunAndKill(FlushMode::AfterASecond, std::chrono::milliseconds(lifeMillis), round);
        const std::int32_t secondOld = LastOf(received, 'S', killedAt - std::chrono::seconds(1) - kSlack);
        const std::int32_t loaded = SnapshotRound();
        ASSERT_NE(loaded, -1);
        EXPECT_GE(loaded, secondOld) << "killed after " << lifeMillis << " ms";
        round = LastOf(received, 'S', Clock::time_point::max()) + 1;
    }
}

}  // namespace
}  // namespace ryn
