// Fading a paged row's pages by their distance from the view.
#include "flow/PageFade.h"

#include <algorithm>
#include <cmath>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "flow/PageSnap.h"

namespace ryn {

// Stays at 1 up to kOpaqueWithin pages away, then falls in a straight line to 0 at one full page:
// an offset of 0.75 gives 0.25 / 0.5 = 0.5.
float PageFade::AlphaAt(float offset) { return std::clamp((1 - std::abs(offset)) / (1 - kOpaqueWithin), 0.0f, 1.0f); }

void PageFade::Update() {
    const PageSnap* snap = GetComponent<PageSnap>();
    const ScrollRect* scroll = GetComponent<ScrollRect>();
    GameObject* content = scroll ? scroll->content.Get() : nullptr;
    const RectTransform* rect = content ? content->GetRectTransform() : nullptr;
    if (snap == nullptr || rect == nullptr || snap->pageWidth <= 0) return;
    // The row moves left as pages advance, so this is minus the shown page: one page width left of
    // firstPage gives -1, and child 1 then has offset 0. Child order must match page order.
    const float shift = (rect->anchoredPosition.x - snap->firstPage.x) / snap->pageWidth;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        GameObject& page = *content->Child(i);
        CanvasGroup* group = page.GetComponent<CanvasGroup>();
        if (group == nullptr) group = &page.AddComponent<CanvasGroup>();
        group->alpha = AlphaAt(shift + static_cast<float>(i));
        group->blocksRaycasts = group->alpha >= 0.5f;
    }
}

}  // namespace ryn
