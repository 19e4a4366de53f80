// ClipPlayer: time keeping for the playing clip, its looping and its end.
#include "engine/ClipPlayer.h"

#include <cmath>

namespace ryn {

// Play selects a clip by index and Advance moves its time on until it loops or ends, with current_
// at -1 while nothing plays. A clip added under an existing name replaces the old one in place, so
// the index of a playing clip stays valid.
void ClipPlayer::Add(AnimationClip clip) {
    for (auto& existing : clips_) {
        if (existing.name == clip.name) {
            existing = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

bool ClipPlayer::Play(GameObject& object, const std::string& name) {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name != name) continue;
        current_ = static_cast<int>(i);
        time_ = 0;
        if (clips_[i].apply) clips_[i].apply(object, 0);
        return true;
    }
    // An unknown name leaves the current clip running.
    return false;
}

void ClipPlayer::Rewind(GameObject& object) {
    if (current_ < 0) return;
    time_ = 0;
    const AnimationClip& clip = clips_[static_cast<std::size_t>(current_)];
    if (clip.apply) clip.apply(object, 0);
}

void ClipPlayer::Advance(GameObject& object, float dt) {
    if (current_ < 0) return;
    const std::size_t index = static_cast<std::size_t>(current_);
    time_ += dt;
    const float duration = clips_[index].duration;
    // A zero duration counts as complete: a one-shot ends on its first Advance, while a loop stays
    // at t = 0.
    float t = duration > 0 ? time_ / duration : 1;
    if (clips_[index].loop) {
        // Keeps only the fraction, so 2.5 s into a 1 s loop gives t = 0.5.
        t -= std::floor(t);
        if (clips_[index].apply) clips_[index].apply(object, t);
        return;
    }
    if (t < 1) {
        if (clips_[index].apply) clips_[index].apply(object, t);
        return;
    }
    // Cleared before the callbacks, so a clip that onEnd starts is not wiped out afterwards.
    current_ = -1;
    // Copied: the end callback may add clips or start another one.
    const AnimationClip clip = clips_[index];
    // The final pose is applied at exactly 1, however far the frame overshot the end.
    if (clip.apply) clip.apply(object, 1);
    if (clip.onEnd) clip.onEnd(object);
}

const std::string& ClipPlayer::CurrentName() const {
    // Static, so the returned reference stays valid when no clip is playing.
    static const std::string none;
    return current_ < 0 ? none : clips_[static_cast<std::size_t>(current_)].name;
}

}  // namespace ryn
