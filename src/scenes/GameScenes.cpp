// The game's scenes by name, and the level a plain start opens.
#include "scenes/GameScenes.h"

#include <algorithm>

#include "engine/Engine.h"
#include "flow/SelectLevelController.h"
#include "scenes/PlayScene.h"
#include "scenes/SelectLevelScene.h"
#include "scenes/SelectWorldScene.h"
#include "scenes/ZelPlayScene.h"
#include "scenes/ZelSelectScene.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene(PlayScene::kName, PlayScene::Build);
    engine.RegisterScene(SceneNames::SelectWorld, SelectWorldScene::Build);
    engine.RegisterScene(SceneNames::SelectLevel, SelectLevelScene::Build);
    engine.RegisterPrefab(SelectLevelController::kTemplate, SelectLevelScene::LevelPageTemplate());
    engine.RegisterScene(ZelSelectScene::kName, ZelSelectScene::Build);
    engine.RegisterScene(ZelPlayScene::kName, ZelPlayScene::Build);
}

// The world last played is the current world ("data10"): the world selection sets it and a world's
// last clear moves it on.
std::string StartAtFirstUnclearedLevel() {
    int world = SecurePlayerPrefs::GetInt(RynData::dataCurrentWorld, 1);
    if (world < 1 || world > RynData::_num_World) world = 1;  // a damaged value: the first world
    const int progress = SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld(world), 1);
    RynData::World = world;
    RynData::Level = std::clamp(progress, 1, RynData::_level_World[static_cast<std::size_t>(world - 1)]);
    return PlayScene::kName;
}

}  // namespace ryn
