// CanvasGroup: the alpha and raycast blocking a UI subtree inherits.
#include "engine/CanvasGroup.h"

#include "engine/GameObject.h"

namespace ryn {

// All three queries walk from the object itself up to the root, and a disabled group counts as
// absent. Alpha multiplies along the way, so 0.5 inside 0.5 gives 0.25.
float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (const auto* g = o->Group(); g && g->enabled) alpha *= g->alpha;
    }
    return alpha;
}

// One blocking group anywhere on the path decides; a group nearer the object cannot allow raycasts
// again.
bool CanvasGroup::RaycastsAllowed(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (const auto* g = o->Group(); g && g->enabled && !g->blocksRaycasts) return false;
    }
    return true;
}

bool CanvasGroup::Interactable(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (const auto* g = o->Group(); g && g->enabled && !g->interactable) return false;
    }
    return true;
}

}  // namespace ryn
