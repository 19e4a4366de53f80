// Generates the shipped levels. For each level, seeded tries (a plan, a layout family, a walk) give
// a few candidates that keep every board rule, ask something of the player and, where a mechanic
// is taught, need it; each is graded by three measures (Difficulty). The worlds are then put together in
// play order: each level takes the candidate that suits its place and is no repeat of any level
// before it, and each world's levels are ordered by difficulty between the levels the schedule pins
// (first level, first showings, practice levels, reminders).
#pragma once

#include <optional>
#include <vector>

#include "levelgen/Difficulty.h"
#include "levelgen/LayoutFamily.h"
#include "levelgen/MechanicSchedule.h"
#include "linerules/LevelModel.h"

namespace ryn::levelgen {

struct GeneratedLevel {
    LevelModel model;
    LayoutFamily family = LayoutFamily::Scatter;
    Difficulty grade;
    int attempt = 0;  // the try whose seed built it
    LevelId madeFor;  // the place whose plan it was built to, before the world was ordered
};

// Candidates looked for at a level the schedule pins (the easiest that is no repeat is taken).
inline constexpr std::size_t kPinnedLevelCandidates = 3;

// The level's place is fixed by the schedule rather than by its difficulty.
bool IsPinned(LevelId id);

// The candidates the first tries give for this level, at most `count`: the shipped level is one of
// them unless each repeats an earlier level.
std::vector<GeneratedLevel> LevelCandidates(LevelId id, std::size_t count);

// All worlds in shipping order, candidates found on `threads` threads (the bytes do not depend on
// it). Levels that could not be generated are reported in `failed`.
std::vector<std::vector<GeneratedLevel>> GenerateAllWorlds(unsigned threads, std::vector<LevelId>& failed);

}  // namespace ryn::levelgen
