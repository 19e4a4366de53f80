// A colour swatch of the guide: 0.2 s after its scene starts (the level load has chosen the colour
// set by then) it takes the colour of its step, or the empty-cell colour when it has none.
#pragma once

#include <optional>

#include "blockrules/BlockStep.h"
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace ryn {

class GuideColorSelect final : public Component {
public:
    std::optional<Block> step;  // set by the scene builder

    void Start() override;

private:
    Sequence Paint();
};

}  // namespace ryn
