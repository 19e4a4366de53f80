// The two debug views of the block grids: every frame, text i of the object and its children (in
// hierarchy order, i = 0 to 239) shows the value (Zel_MapData) or the board shape (Zel_MapShape) at
// row i / 12, column i mod 12. They need 240 texts and do nothing else.
#pragma once

#include "blockrules/ZelGrid.h"
#include "engine/Component.h"

namespace ryn {

void ShowGridInTexts(const Component& view, const ZelGrid& grid);

class Zel_MapData final : public Component {
public:
    void Update() override;
};

class Zel_MapShape final : public Component {
public:
    void Update() override;
};

}  // namespace ryn
