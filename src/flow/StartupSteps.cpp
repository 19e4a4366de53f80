// The start-up steps in the order the game runs them.
#include "flow/StartupSteps.h"

#include <limits>

#include "engine/Engine.h"
#include "state/FirstLaunch.h"
#include "state/RynData.h"
#include "state/ScreenMargins.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// Prepares the engine and the stored state in two stages, one when the scene is created and one
// when it starts. Lasting values are read and written through SecurePlayerPrefs, and the start
// stage copies the theme and play settings into RynData. The theme rule stands in a function of
// its own, so it can be asked for without running either stage.
constexpr int kFrameRate = 60;

void LoadSettings() {
    RynData::Theme = StartupSteps::StoredTheme();
    // Only ever switched on here; the settings panel turns them off.
    if (SecurePlayerPrefs::GetInt(RynData::dataColorBlindMode, 0) == 1) RynData::isColorBlind = true;
    if (SecurePlayerPrefs::GetInt(RynData::dataAutoReset, 0) == 1) RynData::isAutoReset = true;
}

// The count stops at the top of its range instead of wrapping to a first launch.
void CountLaunch() {
    const int launches = SecurePlayerPrefs::GetInt(RynData::dataNumLaunching, 0);
    SecurePlayerPrefs::SetInt(RynData::dataNumLaunching,
                              launches == std::numeric_limits<int>::max() ? launches : launches + 1);
}

}  // namespace

THEME StartupSteps::StoredTheme() {
    // A missing entry reads as 1 and so gives white.
    return SecurePlayerPrefs::GetInt(RynData::dataTheme, 1) == 1 ? THEME::WHITE : THEME::BLACK;
}

void StartupSteps::OnSceneCreated(Engine& engine) {
    engine.targetFrameRate = kFrameRate;
    engine.keepScreenOn = true;
    FirstLaunch::WriteIfFirst(engine.GetWallClock().Now().dayOfYear);
}

void StartupSteps::OnSceneStart(Engine& engine) {
    RynData::LoadedTime = engine.GetWallClock().Now();
    if (SecurePlayerPrefs::GetInt(RynData::dataLanguageSet, 0) == 0)
        SecurePlayerPrefs::SetInt(RynData::dataLanguageSet, 1);
    ScreenMargins::Apply(engine.ScreenWidth(), engine.ScreenHeight());
    if (RynData::CountsLaunch) CountLaunch();
    LoadSettings();
}

}  // namespace ryn
