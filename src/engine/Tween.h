// One running tween: a duration, an optional delay, an easing, and the functions that capture its
// start value and apply an eased progress. Made by the helpers in Tweens.h; configured fluently.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Ease.h"

namespace ryn {

class GameObject;

using TweenId = std::uint64_t;

class Tween final {
public:
    using Capture = std::function<void()>;     // takes the start value, when the tween starts
    using Apply = std::function<void(float)>;  // eased progress 0..1; exactly 1 at the end

    Tween(TweenId id, const GameObject* target, float duration, Capture begin, Apply apply);

    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Tween& SetDelay(float seconds);
    // Runs on unscaled time (keeps going while the time scale is 0).
    Tween& SetUnscaled(bool unscaled = true) {
        unscaled_ = unscaled;
        return *this;
    }
    Tween& OnUpdate(std::function<void()> callback) {
        onUpdate_ = std::move(callback);
        return *this;
    }
    Tween& OnComplete(std::function<void()> callback) {
        onComplete_ = std::move(callback);
        return *this;
    }

    TweenId Id() const { return id_; }
    const GameObject* Target() const { return target_; }
    float Duration() const { return duration_; }
    bool Unscaled() const { return unscaled_; }
    bool Killed() const { return killed_; }
    bool Finished() const { return finished_; }

    // Engine side: moves the tween on by dt; applies, calls back and reports whether it finished.
    bool Advance(double dt);
    // Takes the start value and shows it (at creation, or when the delay is over).
    void Begin();
    void Kill() { killed_ = true; }

private:
    TweenId id_;
    const GameObject* target_;
    float duration_;
    float delay_ = 0;
    double elapsed_ = 0;
    Ease ease_ = Ease::Linear;
    bool unscaled_ = false;
    bool begun_ = false;
    bool finished_ = false;
    bool killed_ = false;
    Capture begin_;
    Apply apply_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

}  // namespace ryn
