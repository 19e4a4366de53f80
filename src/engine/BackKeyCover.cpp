// Finding the top-most cover in drawing order.
#include "engine/BackKeyCover.h"

#include "engine/Engine.h"

namespace ryn {

namespace {

// Visits an object before its children, and each covering component found replaces the previous
// one, so the last visited wins.
void Walk(GameObject& object, BackKeyCover*& top) {
    // Returning here skips the children too, so a cover under an inactive parent never counts.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (const auto& component : object.Components()) {
        auto* cover = dynamic_cast<BackKeyCover*>(component.get());
        if (cover && component->enabled && cover->Covers()) top = cover;
    }
    for (GameObject* child : object.Children()) Walk(*child, top);
}

}  // namespace

BackKeyCover* TopMostCover(Engine& engine) {
    BackKeyCover* top = nullptr;
    for (GameObject* root : engine.Graph().RootsInDrawOrder()) Walk(*root, top);
    return top;
}

}  // namespace ryn
