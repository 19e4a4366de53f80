// The block board's objects by grid place and by block number. The scene builder puts in the grid
// cells and their outlines as it makes them, the loader each block's container, shadow and hint, so
// the play components reach every one by its place or number, never by its name. A place or number
// the table does not hold, or an object that has gone, reads as nullptr.
#pragma once

#include <array>
#include <vector>

#include "blockrules/ZelData.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class GameObject;

class BoardObjects final : public Component {
public:
    // The three containers the loader makes of every block.
    enum class Copy { Block, Shadow, Hint };

    void SetCell(int row, int column, GameObject& cell);
    void SetOutline(int row, int column, GameObject& outline);
    void SetCopy(Copy copy, int block, GameObject& container);

    GameObject* Cell(int row, int column) const;
    GameObject* Outline(int row, int column) const;
    GameObject* CopyOf(Copy copy, int block) const;

private:
    struct Place {
        ObjectRef cell;
        ObjectRef outline;
    };
    using Copies = std::array<ObjectRef, 3>;
    static constexpr auto kPlaces = static_cast<std::size_t>(ZelData::Row) * ZelData::Column;

    static bool OnGrid(int row, int column);
    static std::size_t Index(int row, int column);

    std::array<Place, kPlaces> places_;
    std::vector<Copies> copies_;  // by block number
};

}  // namespace ryn
