// The dimming backdrop of a pop-up, shown only while its panel stands at the pop-up's shown position.
// A backdrop must cover every screen shape around the shown panel, which is bigger than the distance
// to some parking positions (the language panel parks 2000 pixels down), so parking alone would leave
// it over the screen. On the panel; the backdrop is a child of it.
#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "state/PopupTable.h"

namespace ryn {

class PopupBackdrop final : public Component {
public:
    // Takes the pop-up and its backdrop and shows or hides the backdrop at once, so a scene's first
    // frame already has it right.
    void Bind(PopupId popup, GameObject& shade);
    void Update() override { Follow(); }

private:
    void Follow();

    PopupId id_ = PopupId::Settings;
    ObjectRef backdrop_;
};

}  // namespace ryn
