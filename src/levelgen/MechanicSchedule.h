// When each mechanic first appears, in play order (world, then level). Before that level no level
// holds it; the level itself shows it simply; the levels after it keep bringing it back. Two levels
// repeat an earlier mechanic's first showing for players who skipped ahead to a new world.
#pragma once

#include <array>

#include "levelgen/LevelId.h"
#include "levelgen/Mechanic.h"

namespace ryn::levelgen {

struct MechanicIntro {
    Mechanic mechanic;
    LevelId first;
};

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

// Levels that show an earlier mechanic again first thing, as the instruction screen does.
inline constexpr std::array<MechanicIntro, 2> kMechanicReminders{{
    {Mechanic::Orange, {2, 4}},
    {Mechanic::GreenArrow, {3, 1}},
}};

// An introduction stays simple: one element of the new mechanic on a board of at most this many nodes.
inline constexpr int kIntroMaxNodes = 6;
// After its introduction a mechanic is practised alone on this many small boards before it is mixed
// with others.
inline constexpr int kPracticeLevels = 3;
inline constexpr int kPracticeMaxNodes = 8;
// After its introduction a mechanic is in at least this share of each world's later levels.
inline constexpr double kMinRecurrenceShare = 0.2;

LevelId IntroOf(Mechanic m);
bool IsAvailable(Mechanic m, LevelId id);
// The mechanic first shown at this level, if any.
const MechanicIntro* IntroAt(LevelId id);
const MechanicIntro* ReminderAt(LevelId id);
// The mechanic practised alone at this level, if any: the levels right after its introduction,
// passing over a reminder level.
const MechanicIntro* PracticeAt(LevelId id);
// The mechanic may join other mechanics on a board: its practice levels are behind.
bool IsMixable(Mechanic m, LevelId id);

}  // namespace ryn::levelgen
