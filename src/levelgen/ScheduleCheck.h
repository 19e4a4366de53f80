// Checks that the shipped levels follow the mechanics schedule.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levelgen/MechanicSchedule.h"
#include "linerules/Mechanic.h"

namespace ryn::levelgen {

struct LevelSummary {
    MechanicCounts counts{};
    int numNode = 0;
};

// What one level breaks on its own: a mechanic before its first level, an introduction that is not
// simple, a reminder without its mechanic, a first level that is not small.
std::optional<std::string> CheckLevelSchedule(LevelId id, const LevelSummary& level);

// A mechanic that stops coming back after its introduction, one line per world where it fades.
std::vector<std::string> CheckRecurrence(const std::map<LevelId, LevelSummary>& levels);

// A mechanic mixed with others before it was practised alone on enough small boards, one line each.
std::vector<std::string> CheckPractice(const std::map<LevelId, LevelSummary>& levels);

}  // namespace ryn::levelgen
