// The looks a board can take: free scatter, a figure mirrored about the middle, part of a square,
// triangular or hexagonal lattice, rings about the centre, and a star of spokes. Each family places
// the nodes and says how long a line may be, so lattice boards join only lattice neighbours and
// the other families only near nodes.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "levelgen/Point.h"
#include "levelgen/SeededRandom.h"

namespace ryn::levelgen {

enum class LayoutFamily { Scatter, Mirror, Square, Triangle, Hexagon, Ring, Star };

inline constexpr int kFamilyCount = 7;

std::string_view FamilyName(LayoutFamily f);
std::optional<LayoutFamily> FamilyNamed(std::string_view name);

struct BoardLayout {
    std::vector<Point> nodes;  // empty when this draw did not fit
    double maxLine = 0.0;      // longest line the board may hold
    std::vector<int> mirror;   // mirror partner of each node (itself on the axis), empty when none
    // Lines that draw the family's figure (a ring's arcs, a star's spokes and points); the walk
    // favours them so the figure shows. Pairs of node numbers.
    std::vector<std::pair<int, int>> figure;
};

BoardLayout PlaceFamily(LayoutFamily family, int count, SeededRandom& rng);

// The family drawn for a level; the draw keeps every family well under half of a world.
LayoutFamily DrawFamily(SeededRandom& rng);

}  // namespace ryn::levelgen
