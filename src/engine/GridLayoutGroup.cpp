// GridLayoutGroup: places the active children cell by cell each layout pass.
#include "engine/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"

namespace ryn {

// Turns the order of the active children into grid positions. ApplyLayout gathers the children
// that take part, gets the columns for that number from ColumnCount, then overwrites the anchors,
// size and position of each.
int GridLayoutGroup::ColumnCount(int childCount) const {
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            const int rows = std::max(1, constraintCount);
            // Rounds up so no child is left over: 7 children in 2 rows give (7 + 1) / 2 = 4
            // columns.
            return std::max(1, (childCount + rows - 1) / rows);
        }
        case Constraint::Flexible: break;
    }
    const RectTransform* rect = GetGameObject().GetRectTransform();
    const float width = rect ? rect->Size().x : 0;
    // n cells have n - 1 gaps, so the division below adds one spacing to the width: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3.
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return std::max(1, childCount);
    // A small allowance so a width of exactly n cells holds n cells.
    return std::max(1, static_cast<int>(std::floor((width - paddingLeft + spacing.x + 0.01f) / step)));
}

void GridLayoutGroup::ApplyLayout() {
    std::vector<RectTransform*> cells;
    for (GameObject* child : GetGameObject().Children()) {
        // Skipped children take no cell, so the grid has no holes.
        if (child->ActiveSelf() && child->GetRectTransform()) cells.push_back(child->GetRectTransform());
    }
    const int columns = ColumnCount(static_cast<int>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        RectTransform& cell = *cells[i];
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // Both anchors sit at the parent's upper-left corner, so sizeDelta is the whole size and
        // rows go down in negative y.
        cell.anchorMin = cell.anchorMax = {0, 1};
        cell.sizeDelta = cellSize;
        // The pivot terms shift from cell corner to pivot: without padding, a 100 x 100 cell with
        // a centred pivot starts at (50, -50).
        cell.anchoredPosition = {
            paddingLeft + static_cast<float>(column) * (cellSize.x + spacing.x) + cell.pivot.x * cellSize.x,
            -(paddingTop + static_cast<float>(row) * (cellSize.y + spacing.y) + (1 - cell.pivot.y) * cellSize.y)};
    }
}

}  // namespace ryn
