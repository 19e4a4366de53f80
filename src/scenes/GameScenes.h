// Registers every scene of the game with the engine, and picks where a plain start of the program
// opens.
#pragma once

#include <string>

namespace ryn {

class Engine;

void RegisterGameScenes(Engine& engine);
// Sets RynData's World and Level to the first level not yet cleared of the world last played and returns the scene that
// plays it. The store must be bound.
std::string StartAtFirstUnclearedLevel();

}  // namespace ryn
