// Registers every scene of the game with the engine, and picks where a plain start of the program
// opens.
#pragma once

#include <string>

namespace ryn {

class Engine;

void RegisterGameScenes(Engine& engine);
// Runs the start-up work, sets RynData's World and Level to world 1's first level not yet cleared
// and returns the scene that plays it.
std::string StartAtFirstUnclearedLevel(Engine& engine);

}  // namespace ryn
