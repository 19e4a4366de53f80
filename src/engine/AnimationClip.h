// A named procedural clip: a function of normalised time (0..1) applied to the animated object,
// over `duration` seconds, once or looping, with an optional callback when a one-shot clip ends.
#pragma once

#include <functional>
#include <string>

namespace ryn {

class GameObject;

struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loop = false;
    std::function<void(GameObject&, float t)> apply;
    std::function<void(GameObject&)> onEnd;  // after the last frame of a one-shot clip
};

}  // namespace ryn
