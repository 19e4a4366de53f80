// Showing and hiding a pop-up's panel by the pop-up table: the one open and the one close that a
// pop-up's own buttons and the back key share.
#pragma once

#include <optional>

#include "state/PopupTable.h"

namespace ryn {

class GameObject;

namespace Popups {

// Puts a newly built panel at its parked position, closed: its flag false.
void Place(PopupId id, GameObject* panel);
// Panel to its shown position, its flag true, and touch off when the pop-up stops play.
void Open(PopupId id, GameObject* panel);
// Its flag false, touch back when the pop-up stops play, and the panel parked. Without a panel only
// the flag and touch change.
void Close(PopupId id, GameObject* panel);
// The pop-up's flag; false for pop-ups without one.
bool IsOpen(PopupId id);
// Whether the panel stands at the pop-up's shown position.
bool Shown(PopupId id, const GameObject& panel);
// The first open pop-up in the back key's order.
std::optional<PopupId> TopMost();

}  // namespace Popups
}  // namespace ryn
