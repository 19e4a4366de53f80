// The exit dialog's layout when no advertisement is shown (the title and menus move up into the
// banner's room), and its more-games button.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace ryn {

class ExitDialogColor final : public Component {
public:
    static constexpr Vec2 kTitleWithoutAd{0, 160};
    static constexpr Vec2 kMenusWithoutAd{0, 0};

    ObjectRef Title;  // the dialog's title block
    ObjectRef Menus;  // the dialog's menu block

    void Start() override;
    void More();
};

}  // namespace ryn
