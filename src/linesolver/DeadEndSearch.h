// Whether a stroke in progress can still lead to a clear, asked off the main thread: each Ask hands
// that rule state to one worker thread, kept for the level and started at the first ask (cancelling
// the search before it), and the frame loop picks the verdict up when it is ready, so no frame ever
// waits for a search. One worker rather than one thread per stroke: each new thread may get a malloc
// arena of its own, and a long play would keep every one of them. A search that runs out of its
// budget gives no verdict: the player is never told "stuck" on a guess.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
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
    // The worker's id, the same for every ask; none before the first.
    std::thread::id Worker() const { return worker_.get_id(); }

private:
    void Work(std::stop_token stop);
    void Decide(const StrokeState& stroke, std::size_t ask);

    const LevelModel level_;
    std::atomic<bool> cancel_{false};
    std::mutex mutex_;  // guards everything below but the worker
    std::condition_variable_any wake_, idle_;
    std::optional<StrokeState> pending_;
    bool busy_ = false;
    std::size_t asks_ = 0;
    std::size_t answeredAsk_ = 0;
    std::optional<Verdict> verdict_;
    std::jthread worker_;  // last: it stops and joins before the state it reads goes
};

}  // namespace ryn
