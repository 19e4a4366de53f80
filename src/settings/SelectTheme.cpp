// SelectTheme: when the pop-up is due, the touch lock, the choice and the reload.
#include "settings/SelectTheme.h"

#include "engine/Engine.h"
#include "settings/AudioManager.h"
#include "state/Popups.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

void SelectTheme::Start() {
    if (SecurePlayerPrefs::GetInt(kShownKey, 0) != 0) return;
    // Returns without storing the shown key, so a later start of the scene checks the progress
    // again.
    if (SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld1, 1) < kFirstProgress) return;
    // Runs alongside the pop-up: the lock falls one second after this start, not at once.
    StartSequence(LockTouches());
    Popups::Open(PopupId::SelectTheme, &GetGameObject());
    SecurePlayerPrefs::SetInt(kShownKey, 1);
}

Sequence SelectTheme::LockTouches() {
    co_await WaitSeconds(kLockDelaySeconds);
    RynData::TouchEnabled = false;
}

void SelectTheme::White() { Choose(1); }
void SelectTheme::Black() { Choose(2); }

// Stores 1 for white or 2 for black, the same numbers the settings panel reads and flips. The
// preference, the live theme and the restart flag are all set before the load is requested.
void SelectTheme::Choose(int value) {
    AudioManager::ButtonSound();
    SecurePlayerPrefs::SetInt(RynData::dataTheme, value);
    RynData::Theme = value == 1 ? THEME::WHITE : THEME::BLACK;
    RynData::RestartAtOnce = true;
    GetEngine().LoadScene(SceneNames::Play);
}

}  // namespace ryn
