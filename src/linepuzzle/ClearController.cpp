// The simple results panel: the cleared level, the world progress and the way on.
#include "linepuzzle/ClearController.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Text.h"
#include "state/SceneNames.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

// Records a clear and chooses what is played next, with RynData's World and Level as the shared
// state. The level is already one ahead, so the label subtracts 1 while the stored progress takes
// it as it is. SetStar has to run before Next, because Next may change the world and with it the
// label and the progress key.
void ClearController::Awake() { RegisterMessage("SetStar", [this] { SetStar(); }); }

void ClearController::SetStar() {
    if (Text* label = LevelLabel ? LevelLabel->GetComponent<Text>() : nullptr) {
        label->SetText(std::to_string(RynData::World) + "-" + std::to_string(RynData::Level - 1));
    }
    const std::string_view key = RynData::dataClearedLevelWorld(RynData::World);
    // Progress only grows: replaying level 3 with 10 stored leaves 10.
    if (SecurePlayerPrefs::GetInt(key, 1) < RynData::Level) SecurePlayerPrefs::SetInt(key, RynData::Level);
}

void ClearController::Next() {
    if (RynData::Level > RynData::LevelCountOfWorld(RynData::World)) {
        // With six worlds, world 2 leads to 3 and world 6 wraps to 1.
        RynData::World = RynData::World % RynData::_num_World + 1;
        const int progress = SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld(RynData::World), 1);
        // A fully cleared world stores one more than its level count, so the clamp brings back its
        // last level.
        RynData::Level = std::clamp(progress, 1, RynData::LevelCountOfWorld(RynData::World));
    }
    GetEngine().LoadScene(SceneNames::Play);
}

}  // namespace ryn
