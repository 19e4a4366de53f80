/*
 * Loads the levels in world, then level order, both counted from 1, moving each model into the
 * result. The first refused file ends the process with code 1, so a caller never measures a
 * partial set.
 */
#include "ShippedLevels.h"

#include <cstdlib>
#include <iostream>

#include "levelgen/LevelFile.h"
#include "levelgen/WorldTable.h"

namespace ryn::levelgen {

std::vector<ShippedLevel> ReadShippedLevels() {
    std::vector<ShippedLevel> levels;
    for (int world = 1; world <= kWorldCount; ++world) {
        for (int level = 1; level <= LevelsInWorld(world); ++level) {
            LevelReadResult read = ReadLevelFile(LevelFilePath(RYN_LEVELS_DIR, world, level));
            if (!read.ok) {
                std::cerr << "level " << world << "-" << level << ": " << read.reason << "\n";
                std::exit(1);
            }
            levels.push_back({world, std::move(read.model)});
        }
    }
    return levels;
}

}  // namespace ryn::levelgen
