// The game's scenes by name.
#include "scenes/GameScenes.h"

#include "engine/Engine.h"
#include "flow/SelectLevelController.h"
#include "scenes/EditorScene.h"
#include "scenes/DailyCalendarScene.h"
#include "scenes/DailyScene.h"
#include "scenes/InitScene.h"
#include "scenes/MainScene.h"
#include "scenes/PlayScene.h"
#include "scenes/SelectLevelScene.h"
#include "scenes/SelectWorldScene.h"
#include "scenes/StatisticsScene.h"
#include "scenes/ZelPlayScene.h"
#include "scenes/ZelSelectScene.h"
#include "state/SceneNames.h"

namespace ryn {

// Fills the engine's table of scenes: each registration pairs a name with the function that builds
// the scene, passed along without being called here. Beside the level-select scene goes a prefab
// under SelectLevelController::kTemplate, and that one differs: LevelPageTemplate() is called on
// the spot and its result is registered. Two names come from SceneNames and the others from each
// scene's own kName, so code that names a scene should use the same constant.
void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene(PlayScene::kName, PlayScene::Build);
    engine.RegisterScene(SceneNames::SelectWorld, SelectWorldScene::Build);
    engine.RegisterScene(SceneNames::SelectLevel, SelectLevelScene::Build);
    engine.RegisterPrefab(SelectLevelController::kTemplate, SelectLevelScene::LevelPageTemplate());
    engine.RegisterScene(ZelSelectScene::kName, ZelSelectScene::Build);
    engine.RegisterScene(ZelPlayScene::kName, ZelPlayScene::Build);
    engine.RegisterScene(InitScene::kName, InitScene::Build);
    engine.RegisterScene(MainScene::kName, MainScene::Build);
    engine.RegisterScene(EditorScene::kName, EditorScene::Build);
    engine.RegisterScene(DailyScene::kName, DailyScene::Build);
    engine.RegisterScene(DailyCalendarScene::kName, DailyCalendarScene::Build);
    engine.RegisterScene(StatisticsScene::kName, StatisticsScene::Build);
}

}  // namespace ryn
