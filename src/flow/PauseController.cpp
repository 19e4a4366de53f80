// Opening and closing the pause pop-up through the pop-up table.
#include "flow/PauseController.h"

#include "engine/Engine.h"
#include "flow/FadeOut.h"
#include "settings/AudioManager.h"
#include "state/Popups.h"
#include "state/RynData.h"
#include "state/SceneNames.h"

namespace ryn {

void PauseController::Pause() {
    if (!RynData::TouchEnabled) return;
    AudioManager::ButtonSound();
    Popups::Open(PopupId::Pause, &GetGameObject());
}

void PauseController::Close() { Popups::Close(PopupId::Pause, &GetGameObject()); }

void PauseController::Back() { FadeOut::LoadScene(GetEngine(), SceneNames::SelectLevel); }

}  // namespace ryn
