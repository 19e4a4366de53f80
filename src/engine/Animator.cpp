// Animator: turns pending triggers into clip plays, falling back to the default state after one-shots.
#include "engine/Animator.h"

#include <algorithm>

#include "engine/Engine.h"

namespace ryn {

// Triggers only queue up here; Update plays them in order, so of several mapped ones set in a
// frame the last wins.
void Animator::SetTrigger(const std::string& trigger) { pending_.push_back(trigger); }

void Animator::ResetTrigger(const std::string& trigger) { std::erase(pending_, trigger); }

void Animator::Start() {
    if (!defaultState.empty()) player_.Play(GetGameObject(), defaultState);
}

void Animator::Update() {
    // The queue is emptied before any clip plays, so a trigger set from a clip's callback waits
    // for the next update and cannot disturb this loop.
    for (const std::string& trigger : std::exchange(pending_, {})) {
        const auto it = triggers_.find(trigger);
        if (it != triggers_.end()) player_.Play(GetGameObject(), it->second);
    }
    // Copied before Advance, which clears the current clip when a one-shot ends.
    const std::string playing = player_.CurrentName();
    player_.Advance(GetGameObject(), static_cast<float>(GetEngine().GetTime().deltaTime));
    const bool endedOther = !player_.IsPlaying() && !playing.empty() && playing != defaultState;
    if (endedOther && !defaultState.empty()) player_.Play(GetGameObject(), defaultState);
}

}  // namespace ryn
