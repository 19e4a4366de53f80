// PopupBackdrop: the backdrop follows whether its panel is shown.
#include "state/PopupBackdrop.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace ryn {

void PopupBackdrop::Bind(PopupId popup, GameObject& shade) {
    id_ = popup;
    backdrop_ = &shade;
    Follow();
}

void PopupBackdrop::Follow() {
    GameObject* shade = backdrop_.Get();
    const RectTransform* rect = GetGameObject().GetRectTransform();
    if (!shade || !rect) return;
    const Vec2 at = rect->anchoredPosition;
    const Vec2 shown = PopupTable::Of(id_).shown;
    // Exact comparison works because Popups::Open copies this same table value; a panel anywhere
    // else, even partly on its way, counts as closed.
    const bool open = at.x == shown.x && at.y == shown.y;
    // Runs on every update, so SetActive is called only on a change.
    if (shade->ActiveSelf() != open) shade->SetActive(open);
}

}  // namespace ryn
