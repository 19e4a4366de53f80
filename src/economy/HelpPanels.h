// What the hint, solution and free-coin pieces share: the level code being played, canvas-group
// notices shown and hidden, and the coin label.
#pragma once

#include "engine/ObjectRef.h"

namespace ryn {

namespace HelpPanels {

int CurrentLevelCode();
// Alpha 1 and touch catching on, or alpha 0 and off.
void ShowGroup(const ObjectRef& object, bool shown);
bool GroupShown(const ObjectRef& object);
// The label shows the stored balance.
void ShowBalance(const ObjectRef& label);
// A panel's two faces: with `heldKey` (what is held, a string-table key) the held help and its
// show-again button, else the sale.
void ShowHeldOrForSale(const ObjectRef& forSale, const ObjectRef& held, const ObjectRef& heldText, const char* heldKey);

}  // namespace HelpPanels
}  // namespace ryn
