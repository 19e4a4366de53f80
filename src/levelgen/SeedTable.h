// The fixed seeds every shipped level is generated from. Changing a value here changes that world's
// levels; `levelgen generate` with the same table always writes the same bytes.
#pragma once

#include <array>
#include <cstdint>

#include "levelgen/WorldTable.h"

namespace ryn::levelgen {

inline constexpr std::array<std::uint32_t, kWorldCount> kWorldSeeds{0x52594E01u, 0x52594E02u, 0x52594E03u,
                                                                    0x52594E04u, 0x52594E05u, 0x52594E06u};

// What a level seed is drawn for: a level's plan, or one try at building it.
enum class SeedUse : std::uint64_t { Plan = 1, Build = 2 };

// One splitmix64 step: every bit of the result depends on every bit of `z`.
std::uint64_t MixSeed(std::uint64_t z);

// A mix of the world's seed, the level number, the use and its index, so every plan and every try
// draws independently and none depends on the ones before it.
std::uint32_t LevelSeed(int world, int level, SeedUse use, int index);

}  // namespace ryn::levelgen
