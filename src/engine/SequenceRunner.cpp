// Frames are destroyed at once when stopped, except a sequence that is running right now (it stopped
// itself, or its owner was stopped from inside it): that one is marked and destroyed when it suspends.
#include "engine/SequenceRunner.h"

#include <limits>

#include <algorithm>

#include "engine/Time.h"

namespace ryn {

namespace {
// Frame steps add up in floating point; a wait that is due to within this margin is due.
constexpr double kTimeSlack = 1e-6;
}  // namespace

SequenceRunner::~SequenceRunner() = default;

SequenceId SequenceRunner::Start(const GameObject& owner, const Component* component, Sequence sequence) {
    if (!sequence.Valid() || sequence.Done()) return 0;
    Entry entry;
    entry.id = nextId_++;
    entry.owner = &owner;
    entry.component = component;
    entry.context = std::make_unique<SequenceContext>();
    entry.context->time = &time_;
    entry.context->log = &log_;
    entry.context->leaf = sequence.Get();
    sequence.Get().promise().context = entry.context.get();
    entry.root = std::move(sequence);
    const SequenceId id = entry.id;
    entries_.push_back(std::move(entry));
    Resume(entries_.size() - 1);
    const bool running = IsRunning(id);
    if (!stepping_ && resuming_.empty()) Sweep();
    return running ? id : 0;
}

bool SequenceRunner::Due(const SequenceWait& wait) const {
    if (time_.frameCount <= wait.afterFrame) return false;
    switch (wait.kind) {
        case SequenceWait::Kind::None:
        case SequenceWait::Kind::NextFrame: return true;
        case SequenceWait::Kind::Scaled: return time_.time + kTimeSlack >= wait.resumeAt;
        case SequenceWait::Kind::Realtime: return time_.unscaledTime + kTimeSlack >= wait.resumeAt;
        case SequenceWait::Kind::Until: return !wait.until || wait.until();
    }
    return true;
}

double SequenceRunner::SecondsToNextWake() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Entry& entry : entries_) {
        if (entry.stopped || !entry.context || entry.context->finished) continue;
        const SequenceWait& wait = entry.context->wait;
        switch (wait.kind) {
            case SequenceWait::Kind::Scaled:
                // A paused clock (time scale 0) never brings the wait nearer.
                if (time_.timeScale > 0) soonest = std::min(soonest, (wait.resumeAt - time_.time) / time_.timeScale);
                break;
            case SequenceWait::Kind::Realtime: soonest = std::min(soonest, wait.resumeAt - time_.unscaledTime); break;
            default: return 0;
        }
    }
    return std::max(0.0, soonest);
}

void SequenceRunner::Resume(std::size_t index) {
    SequenceContext* context = entries_[index].context.get();
    const SequenceId id = entries_[index].id;
    const std::coroutine_handle<> leaf = context->leaf;
    context->wait = {};
    resuming_.push_back(id);
    leaf.resume();
    resuming_.pop_back();
    // The vector may have grown during the resume; the index still names this entry.
    Entry& entry = entries_[index];
    if (context->finished || entry.stopped) entry.root = Sequence{};
}

void SequenceRunner::Step() {
    stepping_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        if (!entry.root.Valid() || entry.stopped) continue;
        if (DueNow(i)) Resume(i);
    }
    stepping_ = false;
    Sweep();
}

// A WaitUntil predicate may stop its own sequence. While it runs the sequence counts as resuming, so
// the stop only marks it; the frame is destroyed here, never resumed, and never freed under the
// predicate that may still read its locals.
bool SequenceRunner::DueNow(std::size_t index) {
    resuming_.push_back(entries_[index].id);
    const bool due = Due(entries_[index].context->wait);
    resuming_.pop_back();
    Entry& entry = entries_[index];  // the predicate may have started sequences and grown the vector
    if (!entry.stopped) return due;
    entry.root = Sequence{};
    return false;
}

void SequenceRunner::StopEntry(Entry& entry) {
    if (!entry.root.Valid()) return;
    entry.stopped = true;
    if (std::find(resuming_.begin(), resuming_.end(), entry.id) != resuming_.end()) return;
    entry.root = Sequence{};
}

void SequenceRunner::Stop(SequenceId id) {
    for (auto& entry : entries_) {
        if (entry.id == id) StopEntry(entry);
    }
}

void SequenceRunner::StopAll(const GameObject& owner) {
    for (auto& entry : entries_) {
        if (entry.owner == &owner) StopEntry(entry);
    }
}

void SequenceRunner::StopAll(const Component& component) {
    for (auto& entry : entries_) {
        if (entry.component == &component) StopEntry(entry);
    }
}

void SequenceRunner::StopEverything() {
    for (auto& entry : entries_) StopEntry(entry);
}

bool SequenceRunner::IsRunning(SequenceId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && e.root.Valid() && !e.stopped; });
}

std::size_t SequenceRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.root.Valid() && !e.stopped; }));
}

void SequenceRunner::Sweep() {
    std::erase_if(entries_, [](const Entry& e) { return !e.root.Valid(); });
}

}  // namespace ryn
