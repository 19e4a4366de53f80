// The engine configuration, scene registration and start scene the program shares between its runs.
#include "app/AppSetup.h"

#include <string>

#include <SDL.h>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/LevelFileOpen.h"
#include "blockrules/ZelData.h"
#include "engine/Engine.h"
#include "flow/StartupServices.h"
#include "flow/StartupSteps.h"
#include "scenes/GameScenes.h"
#include "state/DailyPlay.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// Turns the command line into an engine configuration, a set of registered scenes and the name of
// the scene to start in. Scenes must be registered before the start scene is chosen, since a name
// the engine does not know falls back to the Init scene. Choosing also has effects: it stores the
// theme, sets the forced date and, for a start elsewhere than Init, runs the startup steps and
// sets the level to play.
std::filesystem::path UserDataFolder(const Log& log) {
    char* path = SDL_GetPrefPath("", "Ryn");
    if (!path) {
        log.Warning(std::string("no user data folder, preferences stay in memory: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path folder(path);
    // SDL leaves freeing this string to the caller; folder already holds its own copy.
    SDL_free(path);
    return folder;
}

}  // namespace

EngineConfig MakeEngineConfig(const CommandLine& options, std::shared_ptr<const AssetSource> assets, const Log& log) {
    EngineConfig config;
    // The user folder is looked up only when no folder was given, as SDL_GetPrefPath also creates
    // the one it names.
    config.dataFolder = options.dataFolder.empty() ? UserDataFolder(log) : options.dataFolder;
    config.assets = std::move(assets);
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    return config;
}

void RegisterScenes(Engine& engine) {
    RegisterGameScenes(engine);
    engine.RegisterScene(DemoLayout::kSceneName, BuildDemoScene);
}

std::string StartScene(const CommandLine& options, Engine& engine, const Log& log) {
    if (!options.language.empty() && !engine.GetLocalization().SetLanguage(options.language)) {
        log.Warning("no language '" + options.language + "' in the string tables; --language is ignored");
    }
    if (!options.theme.empty()) SecurePlayerPrefs::SetInt(RynData::dataTheme, options.theme == "black" ? 2 : 1);
    DailyPlay::ForcedToday = options.date;
    bool play = options.world > 0;
    // The world is checked first, so the table is never indexed past the last world; world 3 reads
    // entry 2.
    if (play && (options.world > RynData::_num_World ||
                 options.level > RynData::_level_World[static_cast<std::size_t>(options.world - 1)])) {
        log.Warning("there is no level " + std::to_string(options.world) + "-" + std::to_string(options.level) +
                    "; --play is ignored");
        play = false;
    }
    const bool zel = options.zel >= 0;
    const bool levelFile = !options.playFile.empty() || !options.editFile.empty();
    // The first match wins: a level file, then a named scene, then a world and level, then a block
    // level, where 0 means the selection screen and a higher number the level itself. A world and
    // level refused above no longer counts here.
    std::string wanted = levelFile                ? SceneNames::Editor
                         : !options.scene.empty() ? options.scene
                         : play                   ? SceneNames::Play
                         : zel                    ? (options.zel == 0 ? SceneNames::Zel_Select : SceneNames::Zel_Play)
                                                  : "";
    if (!wanted.empty() && !engine.HasScene(wanted)) {
        log.Warning("no scene named '" + wanted + "' in this build; starting where the game starts");
        wanted.clear();
    }
    // Returning here skips everything below, so a start at Init runs no startup steps and leaves
    // World, Level and CurrentLevel untouched.
    if (wanted.empty() || wanted == SceneNames::Init) return SceneNames::Init;
    StartupSteps::OnSceneCreated(engine);
    StartupSteps::OnSceneStart(engine);
    StartupServices::Start(engine);
    if (levelFile) {
        const bool playIt = !options.playFile.empty();
        // The hand-over decides the final scene, replacing the Editor name used for the check
        // above. If both files are given, the one to play wins.
        wanted = HandOverLevelFile(engine, playIt ? options.playFile : options.editFile, playIt);
    }
    OpenDroppedLevelFiles(engine);
    if (play) {
        RynData::World = options.world;
        RynData::Level = options.level;
    }
    // Straight into a block level: the one asked for, else the next one to play.
    if (wanted == SceneNames::Zel_Play) {
        // With options.zel at 7 this clamps 7; when Zel_Play was named as the scene and no block
        // level given, it clamps the stored value, or 1 if none is stored.
        ZelData::CurrentLevel = ZelData::ClampLevel(
            zel && options.zel > 0 ? options.zel : SecurePlayerPrefs::GetInt(ZelData::Zel_ClearedLevel, 1));
    }
    return wanted;
}

}  // namespace ryn
