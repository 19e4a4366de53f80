// The simple results panel: the cleared level, the world progress and the way on.
#include "linepuzzle/ClearController.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Text.h"
#include "settings/AudioManager.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

std::string ProgressKey(int world) { return "data5" + std::to_string(world); }

int LevelCount(int world) {
    return world >= 1 && world <= RynData::_num_World ? RynData::_level_World[world - 1] : 0;
}

}  // namespace

void ClearController::Awake() { RegisterMessage("SetStar", [this] { SetStar(); }); }

void ClearController::SetStar() {
    if (Text* label = LevelLabel ? LevelLabel->GetComponent<Text>() : nullptr) {
        label->SetText(std::to_string(RynData::World) + "-" + std::to_string(RynData::Level - 1));
    }
    const std::string key = ProgressKey(RynData::World);
    if (SecurePlayerPrefs::GetInt(key, 1) < RynData::Level) SecurePlayerPrefs::SetInt(key, RynData::Level);
}

void ClearController::Next() {
    if (AudioManager::instance) AudioManager::instance->BtnEffect();
    if (RynData::Level > LevelCount(RynData::World)) {
        RynData::World = RynData::World % RynData::_num_World + 1;
        const int progress = SecurePlayerPrefs::GetInt(ProgressKey(RynData::World), 1);
        RynData::Level = std::clamp(progress, 1, LevelCount(RynData::World));
    }
    GetEngine().LoadScene("Play");
}

}  // namespace ryn
