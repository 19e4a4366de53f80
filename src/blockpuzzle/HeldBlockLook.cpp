// Shrinking a held block's cells about their centres, and putting them back.
#include "blockpuzzle/HeldBlockLook.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace ryn {

void HeldBlockLook::Hold(GameObject& block) {
    LetGo();
    for (GameObject* child : block.Children()) {
        RectTransform* rect = child->GetRectTransform();
        if (rect == nullptr) continue;
        cells_.push_back({child, rect->pivot, rect->anchoredPosition, child->GetTransform().LocalScale()});
        // The pivot moves to the centre first, so the cell shrinks about it and stays in its place.
        const Vec2 centre{0.5f, 0.5f};
        const Vec2 size = rect->Size();
        rect->anchoredPosition = rect->anchoredPosition +
                                 Vec2{(centre.x - rect->pivot.x) * size.x, (centre.y - rect->pivot.y) * size.y};
        rect->pivot = centre;
        child->GetTransform().SetLocalScale({kChipScale, kChipScale, 1});
    }
}

void HeldBlockLook::LetGo() {
    for (const Cell& cell : cells_) {
        GameObject* object = cell.object.Get();
        RectTransform* rect = object ? object->GetRectTransform() : nullptr;
        if (rect == nullptr) continue;
        rect->pivot = cell.pivot;
        rect->anchoredPosition = cell.position;
        object->GetTransform().SetLocalScale(cell.scale);
    }
    cells_.clear();
}

}  // namespace ryn
