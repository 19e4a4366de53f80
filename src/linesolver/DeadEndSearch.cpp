// The one search worker and the hand-over of its verdict.
#include "linesolver/DeadEndSearch.h"

#include <utility>

#include "linesolver/Solver.h"

namespace ryn {

// Ask cancels and waits out the running search before it fills the one pending slot and wakes the
// worker. The worker empties that slot and sets busy_ under one lock, so Cancel finds a stroke
// either still waiting or being searched. The search itself runs with the mutex released.
DeadEndSearch::DeadEndSearch(LevelModel level) : level_(std::move(level)) {}

DeadEndSearch::~DeadEndSearch() {
    Cancel();
    worker_.request_stop();
}

void DeadEndSearch::Cancel() {
    std::unique_lock lock(mutex_);
    pending_.reset();
    cancel_ = true;  // the solver looks at it at every state, so the wait is short
    idle_.wait(lock, [&] { return !busy_; });
    verdict_.reset();
}

void DeadEndSearch::Ask(const StrokeState& stroke) {
    Cancel();
    {
        const std::lock_guard lock(mutex_);
        pending_ = stroke;
        ++asks_;
        // Lowered only after Cancel has seen the worker idle; sooner, the old search could miss
        // its cancellation and run on.
        cancel_ = false;
    }
    if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
    wake_.notify_one();
}

void DeadEndSearch::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [&] { return pending_.has_value(); })) {
        const StrokeState stroke = std::move(*pending_);
        pending_.reset();
        const std::size_t ask = asks_;
        busy_ = true;
        lock.unlock();
        Decide(stroke, ask);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

void DeadEndSearch::Decide(const StrokeState& stroke, std::size_t ask) {
    const SolveResult result = Solver(level_, {true, 1, kStateBudget, &cancel_}).SolveFrom(stroke);
    const Verdict verdict = result.solved ? Verdict::CanClear : result.exhausted ? Verdict::Unknown : Verdict::DeadEnd;
    const std::lock_guard lock(mutex_);
    // Checked under the mutex, so a Cancel that comes just as the search ends still keeps its
    // verdict from being stored.
    if (cancel_) return;
    answeredAsk_ = ask;
    verdict_ = verdict;
}

std::optional<DeadEndSearch::Verdict> DeadEndSearch::TakeVerdict() {
    const std::lock_guard lock(mutex_);
    if (answeredAsk_ != asks_) return std::nullopt;
    return std::exchange(verdict_, std::nullopt);
}

}  // namespace ryn
