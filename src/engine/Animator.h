// An animation controller: triggers mapped to clips. SetTrigger plays the mapped clip from its
// beginning in the next update; a disabled Animator keeps the trigger until it is enabled again.
// The default state (if any) plays at Start and again after a one-shot clip ends.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/ClipPlayer.h"
#include "engine/Component.h"

namespace ryn {

class Animator final : public Component {
public:
    std::string defaultState;

    void AddClip(AnimationClip clip) { player_.Add(std::move(clip)); }
    void MapTrigger(std::string trigger, std::string clip) { triggers_[std::move(trigger)] = std::move(clip); }
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsPlaying() const { return player_.IsPlaying(); }
    const std::string& CurrentClip() const { return player_.CurrentName(); }

    void Start() override;
    void Update() override;

private:
    ClipPlayer player_;
    std::map<std::string, std::string> triggers_;
    std::vector<std::string> pending_;
};

}  // namespace ryn
