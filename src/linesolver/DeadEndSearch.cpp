// The search thread per ask and the hand-over of its verdict.
#include "linesolver/DeadEndSearch.h"

#include <utility>

#include "linesolver/Solver.h"

namespace ryn {

DeadEndSearch::DeadEndSearch(LevelModel level) : level_(std::move(level)) {}

DeadEndSearch::~DeadEndSearch() { Cancel(); }

void DeadEndSearch::Cancel() {
    if (!job_) return;
    job_->cancel = true;  // the solver looks at it at every state, so the join is quick
    job_->thread.join();
    job_.reset();
    const std::lock_guard lock(mutex_);
    verdict_.reset();
}

void DeadEndSearch::Ask(const StrokeState& stroke) {
    Cancel();
    const std::size_t ask = ++asks_;
    job_ = std::make_unique<Job>();
    job_->thread = std::thread([this, stroke, ask, &cancel = job_->cancel] { Decide(stroke, cancel, ask); });
}

void DeadEndSearch::Decide(const StrokeState& stroke, const std::atomic<bool>& cancel, std::size_t ask) {
    const SolveResult result = Solver(level_, {true, 1, kStateBudget, &cancel}).SolveFrom(stroke);
    if (cancel) return;
    const Verdict verdict = result.solved ? Verdict::CanClear : result.exhausted ? Verdict::Unknown : Verdict::DeadEnd;
    const std::lock_guard lock(mutex_);
    answeredAsk_ = ask;
    verdict_ = verdict;
}

std::optional<DeadEndSearch::Verdict> DeadEndSearch::TakeVerdict() {
    const std::lock_guard lock(mutex_);
    if (answeredAsk_ != asks_) return std::nullopt;
    return std::exchange(verdict_, std::nullopt);
}

}  // namespace ryn
