// Initialises the advertising service when its scene starts and makes the two banner views once per
// run while advertising is on ("data9" = 1): the strip at the top of the play screen and the medium
// rectangle of the exit dialog. Both wait hidden until a screen shows them; the service keeps them.
#pragma once

#include "engine/Component.h"

namespace ryn {

struct Services;

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the ad views the scenes share
class AdManager final : public Component {
public:
    void Start() override;

    // The play screen's banner: shown when the screen starts if advertising is on, hidden when it goes.
    static void ShowPlayBanner(const Services& services);
    static void HidePlayBanner(const Services& services);
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn
