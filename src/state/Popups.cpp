// Moving pop-up panels and keeping their flags.
#include "state/Popups.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "state/RynData.h"

namespace ryn::Popups {

namespace {

// Opens and closes pop-ups by sliding their panels between two table positions, with the flag and
// the touch switch kept in step. Place, Open and Close fetch the row, set the state and then come
// here, where a null panel or one without a RectTransform is left alone. IsOpen and TopMost read
// the flags, while Shown compares the position.
void MoveTo(GameObject* panel, Vec2 position) {
    if (RectTransform* rect = panel ? panel->GetRectTransform() : nullptr) rect->anchoredPosition = position;
}

}  // namespace

void Place(PopupId id, GameObject* panel) {
    const PopupEntry& popup = PopupTable::Of(id);
    // A scene reloaded while the pop-up was open (the theme toggle restarts "Play") starts it closed.
    if (popup.flag) *popup.flag = false;
    MoveTo(panel, popup.parked);
}

// The flag and touch change even when there is no panel to move.
void Open(PopupId id, GameObject* panel) {
    const PopupEntry& popup = PopupTable::Of(id);
    if (popup.flag) *popup.flag = true;
    if (popup.stopsPlay) RynData::TouchEnabled = false;
    MoveTo(panel, popup.shown);
}

void Close(PopupId id, GameObject* panel) {
    const PopupEntry& popup = PopupTable::Of(id);
    if (popup.flag) *popup.flag = false;
    if (popup.stopsPlay) RynData::TouchEnabled = true;
    MoveTo(panel, popup.parked);
}

bool IsOpen(PopupId id) {
    const bool* flag = PopupTable::Of(id).flag;
    return flag != nullptr && *flag;
}

bool Shown(PopupId id, const GameObject& panel) {
    const RectTransform* rect = panel.GetRectTransform();
    // The match is exact, so a panel between its two positions does not count as shown.
    return rect != nullptr && rect->anchoredPosition == PopupTable::Of(id).shown;
}

std::optional<PopupId> TopMost() {
    for (const PopupId id : PopupTable::BackKeyOrder()) {
        if (IsOpen(id)) return id;
    }
    return std::nullopt;
}

}  // namespace ryn::Popups
