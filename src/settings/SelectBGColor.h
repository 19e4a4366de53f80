// Colours the image on its own object by the theme when its scene starts: white on the white theme,
// light grey on the black one.
#pragma once

#include "engine/Component.h"

namespace ryn {

class SelectBGColor final : public Component {
public:
    void Start() override;
};

}  // namespace ryn
