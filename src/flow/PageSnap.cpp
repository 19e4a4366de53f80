// Snapping a scroll view's content to pages.
#include "flow/PageSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"

namespace ryn {

void PageSnap::Awake() {
    // Inertia stays on: it measures the release speed that a flick needs; the glide then replaces it.
    if (ScrollRect* scroll = GetComponent<ScrollRect>()) scroll->onEndDrag.AddListener([this] { Snap(); });
}

int PageSnap::PageFor(float contentX, float velocityX) const {
    const float offset = (firstPage.x - contentX) / pageWidth;
    int page = static_cast<int>(std::lround(offset));
    // A flick turns the page even when the finger moved less than half of one.
    if (velocityX < -kFlickSpeed && static_cast<float>(page) <= offset) page += 1;
    if (velocityX > kFlickSpeed && static_cast<float>(page) >= offset) page -= 1;
    return std::clamp(page, 0, std::max(pageCount - 1, 0));
}

void PageSnap::GlideTo(int page) {
    ScrollRect* scroll = GetComponent<ScrollRect>();
    GameObject* content = scroll ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    scroll->StopMovement();
    TweenAnchoredPosition(*content, PositionOf(std::clamp(page, 0, std::max(pageCount - 1, 0))), kGlideSeconds)
        .SetEase(Ease::OutCubic);
}

void PageSnap::Snap() {
    ScrollRect* scroll = GetComponent<ScrollRect>();
    GameObject* content = scroll ? scroll->content.Get() : nullptr;
    RectTransform* rect = content ? content->GetRectTransform() : nullptr;
    if (rect == nullptr) return;
    GlideTo(PageFor(rect->anchoredPosition.x, scroll->Velocity().x));
}

}  // namespace ryn
