// A template of an object tree: a callable that fills a fresh root object (name, components,
// children). Engine::Instantiate makes the root and calls it; Awake runs once the whole tree exists.
#pragma once

#include <functional>

namespace ryn {

class GameObject;

using Prefab = std::function<void(GameObject& root)>;

}  // namespace ryn
