// Lays out the active children of a UI object in cells from the upper-left corner, row by row:
// cell size, spacing and padding in reference pixels; the column count is fixed, derived from a fixed
// row count, or as many as fit the width.
#pragma once

#include "engine/Component.h"
#include "engine/LayoutController.h"
#include "engine/Math.h"

namespace ryn {

class GridLayoutGroup final : public Component, public LayoutController {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    float paddingLeft = 0, paddingTop = 0;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;

    bool RequiresRectTransform() const override { return true; }
    void ApplyLayout() override;
    int ColumnCount(int childCount) const;
};

}  // namespace ryn
