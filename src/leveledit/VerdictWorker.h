// The verdict off the main thread. Each edit hands the new level over; a newer level cancels the
// search of an older one, so only the latest board is ever decided, and the worker's end cancels what
// runs, so leaving the editor never waits for a grade. A search still going after the time bound is
// stopped and reported undecided. The main thread calls Poll once a frame: it applies
// the time bound and takes the verdict when there is one, never waiting for the search.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "leveledit/Verdict.h"
#include "linerules/LevelModel.h"

namespace ryn::leveledit {

struct RevisionVerdict {
    std::uint64_t revision = 0;  // of the level it was found for
    Verdict verdict;
};

class VerdictWorker final {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kTimeBound{10'000};

    explicit VerdictWorker(std::chrono::milliseconds timeBound = kTimeBound);
    ~VerdictWorker();
    VerdictWorker(const VerdictWorker&) = delete;
    VerdictWorker& operator=(const VerdictWorker&) = delete;

    void Submit(std::uint64_t revision, const LevelModel& level);
    // The verdict found since the last call, if any.
    std::optional<RevisionVerdict> Poll();
    // The revision submitted last has its verdict.
    bool Idle() const;

private:
    struct Job {
        std::uint64_t revision = 0;
        LevelModel level;
    };

    void Run();
    void Decide(const Job& job);

    std::chrono::milliseconds timeBound_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    std::optional<RevisionVerdict> found_;
    std::optional<Clock::time_point> searchStarted_;
    std::uint64_t submitted_ = 0;
    std::uint64_t decided_ = 0;
    bool hasSubmitted_ = false;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> timedOut_{false};
    std::thread thread_;  // last, so it starts once the rest is made
};

}  // namespace ryn::leveledit
