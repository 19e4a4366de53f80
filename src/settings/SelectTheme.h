// The theme pop-up of the play screen: offered once, at the first start of "Play" after the first
// three levels of world 1 are cleared. It locks the board's touches until a theme is chosen (there is
// no cancel, and the back key is held while it shows), is stored as shown at once, and a choice
// restarts the level in its colours at once: no wait and no fade, the board drawn on the next frame,
// so no stroke goes to a board that is not there.
#pragma once

#include <string_view>

#include "engine/Sequence.h"

#include "state/PopupCover.h"
#include "state/RynData.h"

namespace ryn {

class SelectTheme final : public PopupCover {
public:
    static constexpr std::string_view kShownKey = RynData::SelectTheme;
    static constexpr int kFirstProgress = 4;  // world 1 progress from which it is offered: levels 1 to 3 cleared
    static constexpr double kLockDelaySeconds = 1.0;  // after the board has enabled touches

    SelectTheme() : PopupCover(PopupId::SelectTheme) {}
    void Start() override;
    void White();
    void Black();

private:
    void Choose(int value);
    Sequence LockTouches();
};

}  // namespace ryn
