// A level's place in the game: world, then level, ordered as they are played.
#pragma once

#include <compare>

namespace ryn {

struct LevelId {
    int world = 1;
    int level = 1;
    auto operator<=>(const LevelId&) const = default;
};

}  // namespace ryn
