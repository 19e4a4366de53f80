// The fixed seeds every shipped level is generated from. Changing a value here changes that world's
// levels; `levelgen generate` with the same table always writes the same bytes.
#pragma once

#include <array>
#include <cstdint>

#include "levelgen/WorldTable.h"

namespace ryn::levelgen {

inline constexpr std::array<std::uint32_t, kWorldCount> kWorldSeeds{
    0x52594E01u, 0x52594E02u, 0x52594E03u, 0x52594E04u, 0x52594E05u, 0x52594E06u};

// The seed of one try at building a level: a mix of the world's seed, the level number and the
// try number, so each try draws independently and none depends on the tries before it.
std::uint32_t LevelSeed(int world, int level, int attempt);

}  // namespace ryn::levelgen
