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

}  // namespace HelpPanels
}  // namespace ryn
