// The block board's handle table.
#include "blockpuzzle/BoardObjects.h"

namespace ryn {

// Guards every access to the board's two tables. Setters silently drop a place off the grid or a
// negative block number, and getters answer it with nullptr. The grid table has a fixed size,
// while the copies table grows to the highest block number put in.
bool BoardObjects::OnGrid(int row, int column) {
    return row >= 0 && row < ZelData::Row && column >= 0 && column < ZelData::Column;
}

// Row by row: with 12 columns, row 2, column 3 is 2 * 12 + 3 = 27. Check OnGrid first, since a
// column past the end would land in the next row.
std::size_t BoardObjects::Index(int row, int column) {
    return static_cast<std::size_t>(row * ZelData::Column + column);
}

void BoardObjects::SetCell(int row, int column, GameObject& cell) {
    if (OnGrid(row, column)) places_[Index(row, column)].cell = &cell;
}

void BoardObjects::SetOutline(int row, int column, GameObject& outline) {
    if (OnGrid(row, column)) places_[Index(row, column)].outline = &outline;
}

void BoardObjects::SetCopy(Copy copy, int block, GameObject& container) {
    if (block < 0) return;
    // Block 4 put into an empty table makes five entries.
    if (static_cast<std::size_t>(block) >= copies_.size()) copies_.resize(static_cast<std::size_t>(block) + 1);
    copies_[static_cast<std::size_t>(block)][static_cast<std::size_t>(copy)] = &container;
}

GameObject* BoardObjects::Cell(int row, int column) const {
    return OnGrid(row, column) ? places_[Index(row, column)].cell.Get() : nullptr;
}

GameObject* BoardObjects::Outline(int row, int column) const {
    return OnGrid(row, column) ? places_[Index(row, column)].outline.Get() : nullptr;
}

GameObject* BoardObjects::CopyOf(Copy copy, int block) const {
    if (block < 0 || static_cast<std::size_t>(block) >= copies_.size()) return nullptr;
    return copies_[static_cast<std::size_t>(block)][static_cast<std::size_t>(copy)].Get();
}

}  // namespace ryn
