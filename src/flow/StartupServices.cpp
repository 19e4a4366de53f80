// Signing in, checking analytics and waking the social network at start-up.
#include "flow/StartupServices.h"

#include <string>

#include "cloud/SavedGames.h"
#include "engine/Engine.h"
#include "platform/Analytics.h"
#include "platform/GameServices.h"
#include "platform/SocialNetwork.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// The local platform needs no client configuration; the desktop build has it ready once bound.
void SignIn(Engine& engine) {
    if (!GameServices::IsBound()) return;
    GameServices& games = GameServices::Get();
    // The stored flag is read with a default of 0, so a player who has never answered gets this
    // automatic attempt. Any other value skips it on each start.
    if (!engine.GetDevice().NetworkReachable() || SecurePlayerPrefs::GetInt(RynData::GPGDenied, 0) != 0 ||
        !games.IsSupported()) {
        return;
    }
    games.SignIn([](bool success) {
        if (!success) return;  // the player can sign in later from the main menu
        // The flag was 0 when the request went out, so this write changes something only if a
        // refusal was stored while the answer was pending.
        SecurePlayerPrefs::SetInt(RynData::GPGDenied, 0);
        SavedGames::Instance().GPGSync();
    });
}

void CheckAnalytics(Engine& engine) {
    if (!Analytics::IsBound()) return;
    Analytics& analytics = Analytics::Get();
    MainThreadQueue& mainThread = engine.GetMainThread();
    const Log& log = engine.GetLog();
    // The handler runs after this function may have returned, so it holds references to the
    // service, the queue and the log, which must all outlive it.
    analytics.CheckAndFixDependencies([&analytics, &mainThread, &log](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            analytics.LogEvent(Analytics::kEventLogin);
            analytics.SetPushHandlers([](const std::string&) {}, [](const PushMessage&) {});
            return;
        }
        const std::string line = std::string("analytics dependencies not available: ") + DependencyStatusName(status);
        // The text is captured by value because the posted task runs after the handler's local
        // string is gone.
        mainThread.Post([&log, line] { log.Error(line); });
    });
}

void WakeSocialNetwork(Engine& engine) {
    if (!SocialNetwork::IsBound()) return;
    SocialNetwork& social = SocialNetwork::Get();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    const Log& log = engine.GetLog();
    // Activation waits for a successful initialisation, while a repeated start finds the network
    // initialised and activates at once. The second callback sets the time scale to 0 while the
    // game is hidden and to 1 afterwards, whatever it was before.
    social.Init(
        [&social, &log](bool success) {
            if (success) {
                social.ActivateApp();
            } else {
                log.Warning("the social network could not be initialised; the game goes on without it");
            }
        },
        [&engine](bool shown) { engine.SetTimeScale(shown ? 1 : 0); });
}

}  // namespace

void StartupServices::Start(Engine& engine) {
    SignIn(engine);
    CheckAnalytics(engine);
    WakeSocialNetwork(engine);
}

}  // namespace ryn
