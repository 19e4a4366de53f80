// The back key's guard and choice.
#include "flow/BackKeyRules.h"

#include <cmath>

#include "state/Popups.h"
#include "state/RynData.h"

namespace ryn::BackKeyRules {

// Spaces out presses through the time kept in RynData, then ranks an open pop-up above any scene
// change.
int Millis(double seconds) { return static_cast<int>(std::floor(seconds * 1000.0)); }

bool AcceptPress(int nowMs) {
    // After an accepted press at 1000, one at 1500 is refused and one at 1501 passes. A refused
    // press leaves the stored time alone, so it does not lengthen the guard.
    if (nowMs - RynData::BackBtnTime <= kGuardMs) return false;
    RynData::BackBtnTime = nowMs;
    return true;
}

Action Decide(std::string_view sceneToGo) {
    if (const std::optional<PopupId> open = Popups::TopMost()) return {Action::Kind::ClosePopup, open};
    if (sceneToGo.empty()) return {Action::Kind::Nothing, std::nullopt};
    if (sceneToGo != kExit) return {Action::Kind::GoBack, std::nullopt};
    return {RynData::IsExitDialog ? Action::Kind::CloseExitDialog : Action::Kind::OpenExitDialog, std::nullopt};
}

}  // namespace ryn::BackKeyRules
