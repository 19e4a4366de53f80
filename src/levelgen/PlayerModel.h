// How hard a level is for people: simulated players try it again and again, and the difficulty is
// the number of tries they need on average. Each player starts a stroke and takes one step at a time
// through the game's StrokeRules. Before a step they look one step ahead: a step is a mistake when it
// leaves them stuck or cuts the lines still to draw off from where the stroke stands. A player spots
// such a mistake with a chance that is their skill (three kinds of player: 0.35, 0.65 and 0.9), and
// a skilled player also starts where the count of lines is odd when the board has two such nodes.
// Winning steps are always seen; free (orange) steps are taken less often than counted ones.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

inline constexpr std::array<double, 3> kPlayerSkills{0.35, 0.65, 0.9};

struct PlayerGrade {
    double difficulty = 1.0;              // tries a player needs on average to clear: 1 / mean clear chance
    std::array<double, 3> clearChance{};  // per kind of player, per try
    int tries = 0;                        // simulated tries in all
};

// Stops early, its figures meaning nothing, once `cancel` turns true.
PlayerGrade GradeForPlayers(const LevelModel& level, const std::atomic<bool>* cancel = nullptr);

}  // namespace ryn::levelgen
