// Fades the pages of a paging scroll view by their distance from the shown page, so a window wider
// than one page shows the current page alone, and a neighbour fades in as a drag brings it over.
// A page more than half faded out no longer catches touches. Sits beside the view's PageSnap.
#pragma once

#include "engine/Component.h"

namespace ryn {

class PageFade final : public Component {
public:
    static constexpr float kOpaqueWithin = 0.5f;  // pages from the shown position that stay fully opaque

    // A page's alpha at `offset` pages from the shown position.
    static float AlphaAt(float offset);

    void Update() override;
};

}  // namespace ryn
