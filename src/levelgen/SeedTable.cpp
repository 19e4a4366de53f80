// Seed mixing: splitmix64 steps over the three numbers.
#include "levelgen/SeedTable.h"

namespace ryn::levelgen {

std::uint64_t MixSeed(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t LevelSeed(int world, int level, SeedUse use, int index) {
    // Worlds count from 1, the table from 0.
    std::uint64_t h = MixSeed(kWorldSeeds[static_cast<std::size_t>(world - 1)]);
    // Mixing between the numbers keeps their places apart: XORed together at once, level 2 with
    // index 3 would equal level 3 with index 2.
    h = MixSeed(h ^ static_cast<std::uint64_t>(level));
    h = MixSeed(h ^ static_cast<std::uint64_t>(use));
    h = MixSeed(h ^ static_cast<std::uint64_t>(index));
    return static_cast<std::uint32_t>(h >> 32);
}

}  // namespace ryn::levelgen
