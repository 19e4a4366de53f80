// The six worlds of line-drawing levels: how many levels each holds and where their files live.
#pragma once

#include <array>
#include <filesystem>

namespace ryn::levelgen {

inline constexpr int kWorldCount = 6;
inline constexpr std::array<int, kWorldCount> kLevelsPerWorld{140, 120, 120, 100, 100, 100};

constexpr int LevelsInWorld(int world) { return kLevelsPerWorld[world - 1]; }

// <dir>/<world>/<level>.xml, numbers in decimal without leading zeros.
std::filesystem::path LevelFilePath(const std::filesystem::path& dir, int world, int level);

}  // namespace ryn::levelgen
