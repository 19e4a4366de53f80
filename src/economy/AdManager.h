// Initialises the advertising service when its scene starts and makes the two banner views once per
// run while advertising is on ("data9" = 1): the strip at the top of the play screen and the medium
// rectangle of the exit dialog. Both wait hidden until a screen shows them.
#pragma once

#include <memory>

#include "engine/Component.h"

namespace ryn {

class BannerView;

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the ad views the scenes share
class AdManager final : public Component {
public:
    static inline std::shared_ptr<BannerView> bannerView;
    static inline std::shared_ptr<BannerView> exitDialogAd;

    void Start() override;
    static void RequestBanner();

    // The play screen's banner: shown when the screen starts if advertising is on, hidden when it goes.
    static void ShowPlayBanner();
    static void HidePlayBanner();

    // Forgets both views (tests: a new run).
    static void Reset();
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn
