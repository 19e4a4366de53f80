// One search thread fed the newest level.
#include "leveledit/VerdictWorker.h"

#include "leveledit/VerdictSearch.h"

namespace ryn::leveledit {

VerdictWorker::VerdictWorker(std::chrono::milliseconds timeBound) : timeBound_(timeBound), thread_([this] { Run(); }) {}

VerdictWorker::~VerdictWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        cancel_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void VerdictWorker::Submit(std::uint64_t revision, const LevelModel& level) {
    {
        const std::lock_guard lock(mutex_);
        pending_ = Job{revision, level};
        submitted_ = revision;
        hasSubmitted_ = true;
        cancel_ = true;  // the search under way, if any, is for an older level
    }
    wake_.notify_one();
}

std::optional<RevisionVerdict> VerdictWorker::Poll() {
    const std::lock_guard lock(mutex_);
    if (searchStarted_ && Clock::now() - *searchStarted_ > timeBound_) {
        timedOut_ = true;
        cancel_ = true;
    }
    return std::exchange(found_, std::nullopt);
}

bool VerdictWorker::Idle() const {
    const std::lock_guard lock(mutex_);
    return !hasSubmitted_ || (!pending_ && decided_ == submitted_ && !searchStarted_);
}

void VerdictWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
        if (stopping_) return;
        const Job job = std::move(*pending_);
        pending_.reset();
        cancel_ = false;
        timedOut_ = false;
        searchStarted_ = Clock::now();
        lock.unlock();
        Decide(job);
        lock.lock();
    }
}

// The count is told at once; the grade follows unless a newer level came meanwhile, which, as the
// worker's end does, cancels it.
void VerdictWorker::Decide(const Job& job) {
    std::optional<Verdict> verdict = CountWays(job.level, cancel_);
    {
        const std::lock_guard lock(mutex_);
        searchStarted_.reset();             // the grade is bounded by its own state budget, not by time
        if (pending_ || stopping_) return;  // a newer level came: its search tells
        if (!verdict) {
            verdict = Verdict{};  // only the time bound cancels a search nothing replaced
            verdict->kind = VerdictKind::Undecided;
        }
        found_ = RevisionVerdict{job.revision, *verdict};
        if (verdict->kind != VerdictKind::Clearable) {
            decided_ = job.revision;
            return;
        }
        cancel_ = false;  // the time bound may have come just as the count ended
    }
    const bool graded = Grade(job.level, *verdict, cancel_);
    const std::lock_guard lock(mutex_);
    if (!graded || pending_ || stopping_) return;
    found_ = RevisionVerdict{job.revision, std::move(*verdict)};
    decided_ = job.revision;
}

}  // namespace ryn::leveledit
