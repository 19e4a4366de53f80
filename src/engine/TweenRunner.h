// Keeps the running tweens and advances them once per frame (the tween step). Tweens made during a
// frame start moving in the next one; tweens die with their target object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace ryn {

class GameObject;
struct Time;

class TweenRunner final {
public:
    explicit TweenRunner(const Time& time) : time_(time) {}

    Tween& Add(const GameObject* target, float duration, Tween::Capture begin, Tween::Apply apply);
    void Step();

    void Kill(TweenId id);
    void KillAll(const GameObject& target);
    void KillEverything();

    bool IsRunning(TweenId id) const;
    std::size_t Count() const;

private:
    struct Entry {
        std::unique_ptr<Tween> tween;
        std::int64_t createdFrame = 0;
    };

    void Sweep();

    const Time& time_;
    std::vector<Entry> entries_;
    TweenId nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace ryn
