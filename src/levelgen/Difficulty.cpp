// The three measures and their geometric mean.
#include "levelgen/Difficulty.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "levelgen/PortableMath.h"
#include "levelgen/SolverEffort.h"

namespace ryn::levelgen {

// Runs three measures on a level, turns each into a count that grows with difficulty, and joins
// them into one figure. MeasureDifficulty can split one level's work over threads, while
// MeasureDifficulties gives whole levels to a pool and measures each on a single thread. Both end
// in CombineDifficulty.
const char* MeasureName(Measure m) {
    switch (m) {
        case Measure::Player: return "player model";
        case Measure::Uninformed: return "uninformed player";
        case Measure::Solver: return "solver effort";
    }
    return "?";
}

double Difficulty::Count(Measure m) const {
    switch (m) {
        case Measure::Player: return player.difficulty;
        // A chance of 0.25 counts as 4 tries.
        case Measure::Uninformed: return 1.0 / uninformed.chance;
        case Measure::Solver: return solverEffort;
    }
    return 1.0;
}

Difficulty MeasureDifficulty(const LevelModel& level, unsigned threads, const std::atomic<bool>* cancel) {
    PlayerGrade player;
    UninformedChance uninformed;
    const auto players = [&] {
        player = GradeForPlayers(level, cancel);
        uninformed = UninformedClearChance(level, cancel);
    };
    double effort = 0;
    if (threads > 1) {
        std::thread side(players);
        // The side thread takes one of the threads for both player measures, leaving the rest to
        // the solver.
        effort = SolverEffort(level, threads - 1, cancel);
        // The side thread writes the locals player and uninformed, so they may be read only after
        // this join.
        side.join();
    } else {
        players();
        effort = SolverEffort(level, 1, cancel);
    }
    return CombineDifficulty(player, uninformed, effort);
}

Difficulty CombineDifficulty(const PlayerGrade& player, const UninformedChance& uninformed, double solverEffort) {
    Difficulty d;
    d.player = player;
    d.uninformed = uninformed;
    d.solverEffort = solverEffort;
    double logSum = 0.0;
    for (Measure m : kAllMeasures) logSum += PortableLog(d.Count(m));
    // The mean of the logarithms, raised back, is the geometric mean: counts of 2, 4 and 8 give 4.
    d.figure = PortableExp(logSum / static_cast<double>(kAllMeasures.size()));
    return d;
}

std::vector<Difficulty> MeasureDifficulties(const std::vector<const LevelModel*>& levels, unsigned threads) {
    std::vector<Difficulty> out(levels.size());
    std::atomic<std::size_t> next{0};
    const auto run = [&] {
        // The atomic counter hands each index to one thread, which writes only its own slot of the
        // presized vector, so no lock is needed.
        for (std::size_t i = next++; i < levels.size(); i = next++) out[i] = MeasureDifficulty(*levels[i]);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(threads, 1u); ++t) pool.emplace_back(run);
    for (std::thread& t : pool) t.join();
    return out;
}

}  // namespace ryn::levelgen
