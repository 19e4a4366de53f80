// The game's scenes by name.
#include "scenes/GameScenes.h"

#include "engine/Engine.h"
#include "scenes/PlayScene.h"

namespace ryn {

void RegisterGameScenes(Engine& engine) { engine.RegisterScene(PlayScene::kName, PlayScene::Build); }

}  // namespace ryn
