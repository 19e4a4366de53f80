// A level's difficulty by three measures that look at it from different sides: the tries a
// simulated player needs (PlayerModel), the tries a player who knows nothing needs (one over the
// uninformed clear chance) and the states the solver enters before its first clear (SolverEffort).
// On the shipped levels their logarithms rise about one for one, so the figure the worlds are
// ordered by is their geometric mean: each measure weighs alike, and a level that one of them finds
// easy cannot hide behind the other two.
#pragma once

#include <array>
#include <atomic>
#include <vector>

#include "levelgen/PlayerModel.h"
#include "levelgen/UninformedPlayer.h"
#include "linerules/LevelModel.h"

namespace ryn::levelgen {

enum class Measure { Player, Uninformed, Solver };
inline constexpr std::array<Measure, 3> kAllMeasures{Measure::Player, Measure::Uninformed, Measure::Solver};
const char* MeasureName(Measure m);

struct Difficulty {
    PlayerGrade player;
    UninformedChance uninformed;
    double solverEffort = 1.0;
    double figure = 1.0;  // geometric mean of the three counts below

    // The measure as a count of effort, larger for harder levels: player tries, uninformed tries
    // (1 / chance), solver states.
    double Count(Measure m) const;
};

// With `threads` above 1 the measures run side by side (the level editor's verdict waits on them);
// the figures are the same on any number of threads. Once `cancel` turns true the measures stop
// early and the figures mean nothing (the editor drops a grade it no longer needs).
Difficulty MeasureDifficulty(const LevelModel& level, unsigned threads = 1, const std::atomic<bool>* cancel = nullptr);
// The difficulty of measures already taken: a caller that judged a level by the cheaper two first
// measures only the solver's effort.
Difficulty CombineDifficulty(const PlayerGrade& player, const UninformedChance& uninformed, double solverEffort);
// Every level's difficulty, measured on `threads` threads; the figures do not depend on the count.
std::vector<Difficulty> MeasureDifficulties(const std::vector<const LevelModel*>& levels, unsigned threads);

}  // namespace ryn::levelgen
