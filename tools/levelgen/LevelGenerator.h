// Generates the shipped levels: for each level, tries seeded layouts and walks until enough graded
// candidates are found, keeps the one whose effort suits its place in the world, and orders each
// world's levels by effort between the levels the schedule pins (first level, introductions, reminders).
#pragma once

#include <optional>
#include <vector>

#include "levelgen/LevelGrade.h"
#include "levelgen/MechanicSchedule.h"
#include "linepuzzle/LevelModel.h"

namespace ryn::levelgen {

struct GeneratedLevel {
    LevelModel model;
    LevelGrade grade;
    int attempt = 0;  // the try whose seed built it
};

// Nothing when no try within the limit gave a level that fits its plan.
std::optional<GeneratedLevel> GenerateLevel(LevelId id);

// All levels of a world in shipping order, generated on `threads` threads (the bytes do not depend
// on it). Levels that could not be generated are reported in `failed`.
std::vector<GeneratedLevel> GenerateWorld(int world, unsigned threads, std::vector<int>& failed);

}  // namespace ryn::levelgen
