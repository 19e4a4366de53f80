// The game's scenes by name, and the level a plain start opens.
#include "scenes/GameScenes.h"

#include <algorithm>

#include "engine/Engine.h"
#include "flow/SelectLevelController.h"
#include "scenes/PlayScene.h"
#include "scenes/SelectLevelScene.h"
#include "scenes/SelectWorldScene.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene(PlayScene::kName, PlayScene::Build);
    engine.RegisterScene(SceneNames::SelectWorld, SelectWorldScene::Build);
    engine.RegisterScene(SceneNames::SelectLevel, SelectLevelScene::Build);
    engine.RegisterPrefab(SelectLevelController::kTemplate, SelectLevelScene::LevelPageTemplate());
}

std::string StartAtFirstUnclearedLevel() {
    const int progress = SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld1, 1);
    RynData::World = 1;
    RynData::Level = std::clamp(progress, 1, RynData::_level_World[0]);
    return PlayScene::kName;
}

}  // namespace ryn
