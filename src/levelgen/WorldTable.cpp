// Level file locations.
#include "levelgen/WorldTable.h"

#include <string>

namespace ryn::levelgen {

std::filesystem::path LevelFilePath(const std::filesystem::path& dir, int world, int level) {
    // The parentheses attach the suffix before joining, as / binds tighter than +: 2, 15 gives
    // 2/15.xml.
    return dir / std::to_string(world) / (std::to_string(level) + ".xml");
}

}  // namespace ryn::levelgen
