// Paging for a horizontal scroll view whose content is a row of equal pages: when a drag ends, the
// content glides to the page nearest to where it was let go, or on to the neighbouring page in the
// direction of a quick flick.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace ryn {

class PageSnap final : public Component {
public:
    static constexpr float kGlideSeconds = 0.3f;
    static constexpr float kFlickSpeed = 900;  // reference pixels per second

    float pageWidth = 1080;
    int pageCount = 1;
    Vec2 firstPage;  // the content's anchored position showing page 0

    void Awake() override;

    // The page a content x shows best, after a release at `velocityX`.
    int PageFor(float contentX, float velocityX) const;
    Vec2 PositionOf(int page) const { return {firstPage.x - pageWidth * static_cast<float>(page), firstPage.y}; }
    void GlideTo(int page);

private:
    void Snap();
};

}  // namespace ryn
