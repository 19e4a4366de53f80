// The special elements a level can hold beyond plain two-way lines, how many of each a level has, and
// when each first appears: the one schedule the level generator keeps to and the play scene's
// instructions follow.
#pragma once

#include <array>
#include <string_view>

#include "linerules/LevelId.h"
#include "linerules/LevelModel.h"

namespace ryn {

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

struct MechanicIntro {
    Mechanic mechanic;
    LevelId first;
};

// Each mechanic's first level, in play order (world, then level); its instruction text is number
// Index(mechanic) + 2 (the first is the game's own, on level 1-1).
inline constexpr std::array<MechanicIntro, kMechanicCount> kMechanicIntros{{
    {Mechanic::Double, {1, 21}},
    {Mechanic::OneWay, {1, 41}},
    {Mechanic::Orange, {1, 71}},
    {Mechanic::WarpPair, {2, 1}},
    {Mechanic::GreenArrow, {2, 61}},
    {Mechanic::Magenta, {4, 1}},
    {Mechanic::Purple, {5, 1}},
    {Mechanic::WarpMaker, {6, 1}},
}};

// Levels that show an earlier mechanic again first thing, for players who skipped ahead to a new
// world without clearing its first level.
inline constexpr std::array<MechanicIntro, 2> kMechanicReminders{{
    {Mechanic::Orange, {2, 4}},
    {Mechanic::GreenArrow, {3, 1}},
}};

}  // namespace ryn
