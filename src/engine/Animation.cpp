// Animation: picks the clip Play names and advances it on scaled time.
#include "engine/Animation.h"

#include "engine/Engine.h"

namespace ryn {

bool Animation::Play() { return Play(defaultClip); }

bool Animation::Play(const std::string& name) { return player_.Play(GetGameObject(), name); }

void Animation::Rewind() { player_.Rewind(GetGameObject()); }

void Animation::Start() {
    if (playAutomatically) Play();
}

void Animation::Update() { player_.Advance(GetGameObject(), static_cast<float>(GetEngine().GetTime().deltaTime)); }

}  // namespace ryn
