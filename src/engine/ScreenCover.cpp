// ScreenCover: shown by its canvas group, closed by its own close.
#include "engine/ScreenCover.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"

namespace ryn {

bool ScreenCover::Covers() const {
    const CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>();
    return group == nullptr || (group->alpha > 0 && group->blocksRaycasts);
}

// The close may destroy this object; nothing here is touched after it.
void ScreenCover::OnBackKey() {
    if (onBack) onBack();
}

}  // namespace ryn
