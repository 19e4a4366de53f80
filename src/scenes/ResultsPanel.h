// The results panel: out of view during play; after a clear it names the cleared level and offers
// the next level and sharing. It carries ClearController and an Animator with the trigger "Clear".
#pragma once

namespace ryn {

class Engine;
class GameObject;
struct PlayTheme;

struct ResultsPanel final {
    static GameObject& Build(Engine& engine, GameObject& canvas, const PlayTheme& theme, GameObject& sharePicture);
};

}  // namespace ryn
