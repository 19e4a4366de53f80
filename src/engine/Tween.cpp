// Tween: delay, eased progress and the exact final value.
#include "engine/Tween.h"

namespace ryn {

namespace {
// Frame steps add up in floating point; a tween within this much of its end has ended.
constexpr double kEndSlack = 1e-6;
}  // namespace

Tween::Tween(TweenId id, const GameObject* target, float duration, Capture begin, Apply apply)
    : id_(id), target_(target), duration_(duration), begin_(std::move(begin)), apply_(std::move(apply)) {}

void Tween::Begin() {
    begun_ = true;
    if (begin_) begin_();
    if (apply_) apply_(0);
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    // Start values are taken again when the delay is over.
    if (delay_ > 0 && elapsed_ == 0) begun_ = false;
    return *this;
}

bool Tween::Advance(double dt) {
    if (killed_ || finished_) return true;
    elapsed_ += dt;
    if (elapsed_ + kEndSlack < delay_) return false;
    if (!begun_) Begin();
    const double progress = duration_ > 0 ? (elapsed_ - delay_) / duration_ : 1.0;
    if (progress + kEndSlack >= 1.0) {
        if (apply_) apply_(1.0f);
        if (onUpdate_) onUpdate_();
        finished_ = true;
        if (onComplete_ && !killed_) onComplete_();
        return true;
    }
    if (apply_) apply_(Evaluate(ease_, static_cast<float>(progress)));
    if (onUpdate_) onUpdate_();
    return killed_;
}

}  // namespace ryn
