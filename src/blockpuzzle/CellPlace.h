// The row and column of a grid cell of the block board, put on it when the board is built, so a
// block dropped on the cell knows where it lands without reading the cell's name.
#pragma once

#include "engine/Component.h"

namespace ryn {

class CellPlace final : public Component {
public:
    int row = -1;
    int column = -1;
};

}  // namespace ryn
