// Whether a stroke in progress can still lead to a clear, asked off the main thread: each Ask starts
// the solver on its own thread from that rule state (cancelling the search before it), and the
// frame loop picks the verdict up when it is ready, so no frame ever waits for a search. A search
// that runs out of its budget gives no verdict: the player is never told "stuck" on a guess.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "linerules/LevelModel.h"
#include "linerules/StrokeState.h"

namespace ryn {

class DeadEndSearch final {
public:
    enum class Verdict { CanClear, DeadEnd, Unknown };
    static constexpr std::size_t kStateBudget = 3'000'000;

    explicit DeadEndSearch(LevelModel level);
    ~DeadEndSearch();
    DeadEndSearch(const DeadEndSearch&) = delete;
    DeadEndSearch& operator=(const DeadEndSearch&) = delete;

    // Starts deciding `stroke`; a verdict still to come for an earlier ask is dropped.
    void Ask(const StrokeState& stroke);
    // Stops any search; no verdict follows.
    void Cancel();
    // The verdict on the latest ask, once it is ready (each verdict is handed out once).
    std::optional<Verdict> TakeVerdict();

private:
    struct Job {
        std::atomic<bool> cancel{false};
        std::thread thread;
    };
    void Decide(const StrokeState& stroke, const std::atomic<bool>& cancel, std::size_t ask);

    const LevelModel level_;
    std::unique_ptr<Job> job_;
    std::size_t asks_ = 0;
    std::mutex mutex_;  // guards the two below
    std::size_t answeredAsk_ = 0;
    std::optional<Verdict> verdict_;
};

}  // namespace ryn
