// How often a player who knows nothing clears a level: every step is drawn uniformly among the
// steps the rules accept (warp targets alike), from a start node drawn uniformly, until the stroke
// clears or has no way on. No look-ahead and no preference, so it measures the board itself: how
// many of its strokes lead to a clear. The walks are seeded, so a file always gets the same figure.
#pragma once

#include <atomic>

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

// Every level gets at least the first count of walks; a level cleared rarely gets more, up to the
// most, until it has the clears wanted, so the chance of a hard level is measured, not floored.
inline constexpr int kUninformedWalksFirst = 600;
inline constexpr int kUninformedWalksMost = 3000;
inline constexpr int kUninformedClearsWanted = 20;

struct UninformedChance {
    int walks = 0;
    int clears = 0;
    // (clears + 1/2) / (walks + 1): a level no walk clears still gets a figure, the lowest.
    double chance = 0.0;
};

// Stops early, its figures meaning nothing, once `cancel` turns true.
UninformedChance UninformedClearChance(const LevelModel& level, const std::atomic<bool>* cancel = nullptr);

}  // namespace ryn::levelgen
