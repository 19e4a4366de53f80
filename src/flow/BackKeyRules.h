// What one back-key press does, apart from any scene: the half-second guard against long and double
// presses, and the choice between closing the top-most pop-up, going back a scene and the exit dialog.
#pragma once

#include <optional>
#include <string_view>

#include "state/PopupTable.h"

namespace ryn::BackKeyRules {

inline constexpr int kGuardMs = 500;
inline constexpr std::string_view kExit = "Exit";  // the scene to go back to on the main menu

// Milliseconds since the app started, truncated.
int Millis(double seconds);
// A press more than 500 ms after the last accepted one is accepted and becomes the last one
// (RynData::BackBtnTime).
bool AcceptPress(int nowMs);

struct Action {
    enum class Kind { Nothing, ClosePopup, GoBack, OpenExitDialog, CloseExitDialog } kind;
    std::optional<PopupId> popup;  // ClosePopup
};
// Reads the pop-up flags of RynData. A screen without a scene to go back to does nothing more.
Action Decide(std::string_view sceneToGo);

}  // namespace ryn::BackKeyRules
