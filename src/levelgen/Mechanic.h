// The special elements a level can hold beyond plain two-way lines, and how many of each a level has.
#pragma once

#include <array>
#include <string_view>

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

enum class Mechanic {
    Double,      // a line crossed twice
    OneWay,      // a line with an arrow
    Orange,      // a free line, never counted
    WarpPair,    // two warp nodes
    GreenArrow,  // an arrow that turns when the stroke arrives at its tail
    Magenta,     // a node whose open and closed lines swap at each arrival
    Purple,      // a line locked by a counter
    WarpMaker,   // a node from which the player makes a warp
};

inline constexpr int kMechanicCount = 8;
inline constexpr std::array<Mechanic, kMechanicCount> kAllMechanics{
    Mechanic::Double,     Mechanic::OneWay,  Mechanic::Orange, Mechanic::WarpPair,
    Mechanic::GreenArrow, Mechanic::Magenta, Mechanic::Purple, Mechanic::WarpMaker};

std::string_view MechanicName(Mechanic m);

// Elements of each mechanic in a level, indexed by the enumeration's value.
using MechanicCounts = std::array<int, kMechanicCount>;

MechanicCounts CountMechanics(const LevelModel& level);

constexpr int Index(Mechanic m) { return static_cast<int>(m); }

}  // namespace ryn::levelgen
