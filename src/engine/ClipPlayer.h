// Plays one AnimationClip at a time on an object: advances it, applies it, loops or ends it.
// Shared by Animation and Animator.
#pragma once

#include <string>
#include <vector>

#include "engine/AnimationClip.h"

namespace ryn {

class GameObject;

class ClipPlayer final {
public:
    void Add(AnimationClip clip);

    // Starts the named clip from its beginning and applies its first frame; false when unknown.
    bool Play(GameObject& object, const std::string& name);
    void Rewind(GameObject& object);
    void Stop() { current_ = -1; }
    void Advance(GameObject& object, float dt);

    bool IsPlaying() const { return current_ >= 0; }
    const std::string& CurrentName() const;

private:
    std::vector<AnimationClip> clips_;
    int current_ = -1;  // index into clips_
    float time_ = 0;
};

}  // namespace ryn
