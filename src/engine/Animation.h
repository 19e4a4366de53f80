// Legacy-style animation: named clips, Play(name) starts one from its beginning, Rewind restarts the
// playing clip. Advances on scaled time in the frame's update.
#pragma once

#include <string>

#include "engine/AnimationClip.h"
#include "engine/ClipPlayer.h"
#include "engine/Component.h"

namespace ryn {

class Animation final : public Component {
public:
    std::string defaultClip;  // played by Play() and, with playAutomatically, at Start
    bool playAutomatically = false;

    void AddClip(AnimationClip clip) { player_.Add(std::move(clip)); }
    bool Play();
    bool Play(const std::string& name);
    void Rewind();
    void Stop() { player_.Stop(); }
    bool IsPlaying() const { return player_.IsPlaying(); }
    const std::string& CurrentClip() const { return player_.CurrentName(); }

    void Start() override;
    void Update() override;

private:
    ClipPlayer player_;
};

}  // namespace ryn
