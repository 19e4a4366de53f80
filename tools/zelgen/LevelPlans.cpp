// Level plans and their seeds.
#include "zelgen/LevelPlans.h"

#include <cmath>

#include "levelgen/SeedTable.h"

namespace ryn::zelgen {

namespace {

// Turns a level number into board sizes, cell shares and block limits, and mixes level and try
// number into seeds. PlanOf reads levels 1 to 3 from a fixed table and computes later ones from a
// ramp, rounding with this function, which sends halves up: 2.5 becomes 3.
int Round(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Levels 1 to 3: fill with full blocks; a 2 over a 1; both together.
LevelParams Tutorial(int level) {
    switch (level) {
        case 1: return {.rows = 2, .columns = 3, .maxPiece = 3, .minBlocks = 2, .maxBlocks = 2};
        case 2: return {.rows = 2, .columns = 2, .share21 = 1, .maxPiece = 4, .minBlocks = 2, .maxBlocks = 2};
        default:
            return {.rows = 3, .columns = 3, .carve = 2, .share21 = 0.4, .maxPiece = 4, .minBlocks = 3, .maxBlocks = 3};
    }
}

}  // namespace

LevelPlan PlanOf(int level) {
    LevelPlan plan{level, TrySeed(level, 0), {}};
    if (level <= 3) {
        plan.params = Tutorial(level);
        return plan;
    }
    // Level 12 has t = 0.5: 4 rows, 4 + Round(1.5) = 6 columns, Round(1.8) = 2 carved cells and 10
    // to 15 blocks.
    const double t = (level - 4) / 16.0;  // 0 at level 4, 1 at level 20
    LevelParams& p = plan.params;
    p.rows = 3 + Round(2 * t);
    p.columns = 4 + Round(3 * t);
    p.carve = Round(p.rows * p.columns * 0.15 * t);
    p.mirror = level % 3 != 0;
    p.share21 = 0.3 + 0.1 * t;
    p.share111 = 0.1 + 0.1 * t;
    p.sharePrefill = level >= 5 ? 0.05 + 0.1 * t : 0;
    p.maxPiece = level < 6 ? 3 : level < 8 ? 4 : level < 14 ? 5 : 6;
    p.minBlocks = 7 + Round(5 * t);
    p.maxBlocks = p.minBlocks + 5;
    return plan;
}

std::uint32_t TrySeed(int level, int index) {
    std::uint64_t h = levelgen::MixSeed(kZelSeed);
    // Mixing between the two inputs keeps their order significant; a plain xor would give level 4,
    // try 5 the seed of level 5, try 4.
    h = levelgen::MixSeed(h ^ static_cast<std::uint64_t>(level));
    h = levelgen::MixSeed(h ^ static_cast<std::uint64_t>(index));
    return static_cast<std::uint32_t>(h);
}

}  // namespace ryn::zelgen
