// How the generator follows the mechanics' schedule (kMechanicIntros in linerules/Mechanic.h). Before
// a mechanic's first level no level holds it; the level itself shows it simply; the levels after it
// keep bringing it back, and its reminder levels show it again first thing.
#pragma once

#include "linerules/LevelId.h"
#include "linerules/Mechanic.h"

namespace ryn::levelgen {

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
