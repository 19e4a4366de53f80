// Draws the plan of a level from its place in the game: boards grow through each world and from
// world to world, each mechanic joins at its first level and keeps coming back after it.
#pragma once

#include "levelgen/LevelPlan.h"
#include "levelgen/MechanicSchedule.h"
#include "levelgen/SeededRandom.h"

namespace ryn::levelgen {

LevelPlan PlanLevel(LevelId id, SeededRandom& rng);

}  // namespace ryn::levelgen
