// Registers every scene of the game with the engine, and picks where a plain start of the program
// opens.
#pragma once

#include <string>

namespace ryn {

class Engine;

void RegisterGameScenes(Engine& engine);
// Sets RynData's World and Level to world 1's first level not yet cleared and returns the scene that
// plays it. The store must be bound.
std::string StartAtFirstUnclearedLevel();

}  // namespace ryn
