// Opening and closing the pause pop-up through the pop-up table.
#include "flow/PauseController.h"

#include "engine/Engine.h"
#include "routing/FadeOut.h"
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

// The pop-up closes as the game leaves: its flag would otherwise outlive the scene and swallow the
// next screen's first back press.
void PauseController::Back() {
    Popups::Close(PopupId::Pause, &GetGameObject());
    FadeOut::LoadScene(GetEngine(), SceneNames::SelectLevel);
}

}  // namespace ryn
