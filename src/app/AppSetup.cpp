#include "app/AppSetup.h"

#include <SDL.h>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "state/RynData.h"

namespace ryn {

namespace {

std::filesystem::path UserDataFolder(const Log& log) {
    char* path = SDL_GetPrefPath("", "Ryn");
    if (!path) {
        log.Warning(std::string("no user data folder, preferences stay in memory: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace

EngineConfig MakeEngineConfig(const CommandLine& options, const std::filesystem::path& executable, const Log& log) {
    EngineConfig config;
    config.dataFolder = options.dataFolder.empty() ? UserDataFolder(log) : options.dataFolder;
    config.assetRoot = Assets::FindRoot(options.assetFolder, executable);
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    return config;
}

void RegisterScenes(Engine& engine) { engine.RegisterScene(DemoLayout::kSceneName, BuildDemoScene); }

std::string StartScene(const CommandLine& options, const Engine& engine, const Log& log) {
    const std::string fallback = engine.HasScene("Init") ? "Init" : DemoLayout::kSceneName;
    std::string wanted = options.scene;
    if (options.world > 0) {
        RynData::World = options.world;
        RynData::Level = options.level;
        if (wanted.empty()) wanted = "Play";
    }
    if (wanted.empty()) return fallback;
    if (engine.HasScene(wanted)) return wanted;
    log.Warning("no scene named '" + wanted + "' in this build; starting in " + fallback);
    return fallback;
}

}  // namespace ryn
