// A cover of the back key made of plain pieces (an advertisement's card, a waiting cover, a notice):
// it covers while its object's canvas group shows and takes touches, or always while it exists when
// the object has no group. The back key runs `onBack`, the cover's own close; without one the press is
// held.
#pragma once

#include <functional>

#include "engine/BackKeyCover.h"
#include "engine/Component.h"

namespace ryn {

class ScreenCover final : public Component, public BackKeyCover {
public:
    std::function<void()> onBack;

    bool Covers() const override;
    void OnBackKey() override;
};

}  // namespace ryn
