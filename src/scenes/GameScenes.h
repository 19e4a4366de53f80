// Registers every scene of the game with the engine.
#pragma once

namespace ryn {

class Engine;

void RegisterGameScenes(Engine& engine);

}  // namespace ryn
