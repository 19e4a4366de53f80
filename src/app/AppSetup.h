// Puts the program's engine together from the command line: its folders, its scenes and the scene
// it starts in.
#pragma once

#include <filesystem>
#include <string>

#include "engine/EngineConfig.h"

namespace ryn {

class Engine;
class Log;
struct CommandLine;

EngineConfig MakeEngineConfig(const CommandLine& options, const std::filesystem::path& executable, const Log& log);
// Every scene the program knows; the game's scenes join here once they exist.
void RegisterScenes(Engine& engine);
// The scene to load first: --scene, or "Play" for --play (which also picks the world and level), or
// the first registered scene. A name the program does not know is logged and the default is used.
std::string StartScene(const CommandLine& options, const Engine& engine, const Log& log);

}  // namespace ryn
