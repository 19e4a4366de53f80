// Start-up once per engine: preferences, first launch, margins, launch counter and settings.
#include "scenes/GameStartup.h"

#include "engine/Engine.h"
#include "state/FirstLaunch.h"
#include "scenes/PreferenceBinding.h"
#include "scenes/ScreenMargins.h"
#include "state/Config.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// Binds the secure store to the engine's store; without a readable configuration the run keeps its
// values in memory instead, so nothing already stored is touched.
void BindPreferences(Engine& engine, GameObject& marker) {
    try {
        const Config config = Config::Load(Config::Locate(engine.GetAssets().Root()));
        SecurePlayerPrefs::Use(engine.GetStore(), config.Secrets());
        marker.AddComponent<PreferenceBinding>().bound = &engine.GetStore();
        RynData::ApplyConfig(config);
    } catch (const ConfigError& error) {
        engine.GetLog().Error(std::string(error.what()) + "; progress of this run is kept in memory only");
        SecurePlayerPrefs::UseInMemory(StoreSecrets{});
    }
}

void LoadSettings() {
    RynData::Theme = SecurePlayerPrefs::GetInt(RynData::dataTheme, 1) == 1 ? THEME::WHITE : THEME::BLACK;
    if (SecurePlayerPrefs::GetInt(RynData::dataColorBlindMode, 0) == 1) RynData::isColorBlind = true;
    if (SecurePlayerPrefs::GetInt(RynData::dataAutoReset, 0) == 1) RynData::isAutoReset = true;
}

}  // namespace

void GameStartup::EnsureDone(Engine& engine) {
    if (engine.Find(kObjectName) != nullptr) return;
    GameObject& marker = engine.CreateObject(kObjectName);
    engine.DontDestroyOnLoad(marker);

    BindPreferences(engine, marker);
    const LocalDateTime now = engine.GetWallClock().Now();
    FirstLaunch::WriteIfFirst(now.dayOfYear);
    RynData::LoadedTime = now;
    ScreenMargins::Apply(engine.ScreenWidth(), engine.ScreenHeight());
    SecurePlayerPrefs::SetInt(RynData::dataNumLaunching, SecurePlayerPrefs::GetInt(RynData::dataNumLaunching, 0) + 1);
    LoadSettings();
}

}  // namespace ryn
