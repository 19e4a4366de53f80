// The play screen's banner: shown when the screen starts while advertising is on, hidden again when
// the screen goes, so the strip never lies over the menus.
#pragma once

#include "engine/Component.h"

namespace ryn {

class PlayBanner final : public Component {
public:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace ryn
