// A colour swatch of the guide: 0.2 s after its scene starts (the level load has chosen the colour
// set by then) it takes the empty-cell colour when named "Map0", else the colour of step k for the
// name k (0, 1 or 2).
#pragma once

#include "engine/Component.h"
#include "engine/Sequence.h"

namespace ryn {

class GuideColorSelect final : public Component {
public:
    static constexpr const char* kEmptyCellName = "Map0";

    void Start() override;

private:
    Sequence Paint();
};

}  // namespace ryn
