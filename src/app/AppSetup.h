// Puts the program's engine together from the command line: its data folder, its assets, its scenes
// and the scene it starts in.
#pragma once

#include <memory>
#include <string>

#include "engine/EngineConfig.h"

namespace ryn {

class AssetSource;
class Engine;
class Log;
struct CommandLine;

EngineConfig MakeEngineConfig(const CommandLine& options, std::shared_ptr<const AssetSource> assets, const Log& log);
// Every scene the program knows: the game's, and the backend demo ("Demo").
void RegisterScenes(Engine& engine);
// The scene to load first: --scene, or "Play" for --play (which also picks the world and level), or
// "Init" on a plain start. A name the program does not know is logged and the plain start is used. Any start but "Init"
// runs Init's start-up steps here, without the title, so every scene finds the game prepared. Call it once the engine
// has its screen size and the store is bound.
std::string StartScene(const CommandLine& options, Engine& engine, const Log& log);

}  // namespace ryn
