// SceneRegistry: builders by name and index, and the single pending load request.
#include "engine/SceneRegistry.h"

namespace ryn {

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    for (auto& scene : scenes_) {
        if (scene.name == name) {
            // Replaced in place, so the scene keeps its index and NameAt stays the same for all
            // others.
            scene.builder = std::move(builder);
            return;
        }
    }
    scenes_.push_back({std::move(name), std::move(builder)});
}

// The pointer leads into scenes_, so it holds only until the next Register, which may move the
// entries.
const SceneBuilder* SceneRegistry::Find(const std::string& name) const {
    for (const auto& scene : scenes_) {
        if (scene.name == name) return &scene.builder;
    }
    return nullptr;
}

const std::string* SceneRegistry::NameAt(int index) const {
    // An index out of range, negative included, gives null.
    if (index < 0 || index >= Count()) return nullptr;
    return &scenes_[static_cast<std::size_t>(index)].name;
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(scenes_.size());
    for (const auto& scene : scenes_) names.push_back(scene.name);
    return names;
}

}  // namespace ryn
