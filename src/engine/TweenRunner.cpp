// TweenRunner: the tween step, and kills that wait for the end of a step before freeing.
#include "engine/TweenRunner.h"

#include <algorithm>

#include "engine/Time.h"

namespace ryn {

// Owns the running tweens and drives each one with the scaled or unscaled step. Add applies the
// start value before it returns, so callers configure a tween that has already begun. Killed and
// finished tweens are only flagged, and Sweep frees them; during a step that waits until the loop
// is over, because a callback may kill the very tween whose Advance is still running.
Tween& TweenRunner::Add(const GameObject* target, float duration, Tween::Capture begin, Tween::Apply apply) {
    auto tween = std::make_unique<Tween>(nextId_++, target, duration, std::move(begin), std::move(apply));
    Tween& ref = *tween;
    entries_.push_back({std::move(tween), time_.frameCount});
    ref.Begin();
    return ref;
}

void TweenRunner::Step() {
    stepping_ = true;
    // Callbacks may add tweens and grow the vector, so the loop goes by index up to the count
    // taken here.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = entries_[i].tween.get();
        if (tween->Killed() || tween->Finished() || entries_[i].createdFrame == time_.frameCount) continue;
        tween->Advance(tween->Unscaled() ? time_.unscaledDeltaTime : time_.deltaTime);
    }
    stepping_ = false;
    Sweep();
}

void TweenRunner::Kill(TweenId id) {
    for (auto& e : entries_) {
        if (e.tween->Id() == id) e.tween->Kill();
    }
    if (!stepping_) Sweep();
}

void TweenRunner::KillAll(const GameObject& target) {
    for (auto& e : entries_) {
        if (e.tween->Target() == &target) e.tween->Kill();
    }
    if (!stepping_) Sweep();
}

void TweenRunner::KillEverything() {
    for (auto& e : entries_) e.tween->Kill();
    if (!stepping_) Sweep();
}

// Flagged tweens can still be listed during a step, so being found by id is not enough.
bool TweenRunner::IsRunning(TweenId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) {
        return e.tween->Id() == id && !e.tween->Killed() && !e.tween->Finished();
    });
}

std::size_t TweenRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return !e.tween->Killed() && !e.tween->Finished(); }));
}

void TweenRunner::Sweep() {
    std::erase_if(entries_, [](const Entry& e) { return e.tween->Killed() || e.tween->Finished(); });
}

}  // namespace ryn
