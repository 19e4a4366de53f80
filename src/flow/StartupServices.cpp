// Signing in, checking analytics and waking the social network at start-up.
#include "flow/StartupServices.h"

#include <string>

#include "cloud/SavedGames.h"
#include "engine/Engine.h"
#include "platform/Analytics.h"
#include "platform/GameServices.h"
#include "platform/Services.h"
#include "platform/SocialNetwork.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// The local platform needs no client configuration; the desktop build has it ready once bound.
void SignIn(Engine& engine) {
    const Services& services = Services::Of(engine);
    if (services.games == nullptr) return;
    GameServices& games = *services.games;
    // Any value but 0 under GPGDenied counts as declined; a player with nothing stored reads as 0
    // and goes on to sign in.
    if (!engine.GetDevice().NetworkReachable() || SecurePlayerPrefs::GetInt(RynData::GPGDenied, 0) != 0 ||
        !games.IsSupported()) {
        return;
    }
    // The callback holds its own copy of the cloud pointer, so it needs none of this function's
    // locals if the answer comes after SignIn has returned. The pointer may be null, hence the
    // check before the sync.
    games.SignIn([cloud = services.cloud](bool success) {
        if (!success) return;  // the player can sign in later from the main menu
        SecurePlayerPrefs::SetInt(RynData::GPGDenied, 0);
        if (cloud != nullptr) cloud->GPGSync();
    });
}

void CheckAnalytics(Engine& engine) {
    if (Services::Of(engine).analytics == nullptr) return;
    Analytics& analytics = *Services::Of(engine).analytics;
    // The queue and the log are looked up here, before the check starts, so the handler need not
    // reach into the engine from its worker thread.
    MainThreadQueue& mainThread = engine.GetMainThread();
    const Log& log = engine.GetLog();
    analytics.CheckAndFixDependencies([&analytics, &mainThread, &log](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            analytics.LogEvent(Analytics::kEventLogin);
            analytics.SetPushHandlers([](const std::string&) {}, [](const PushMessage&) {});
            return;
        }
        // The text is built in full and copied into the posted task, because this handler's locals
        // are gone by the time the main thread runs it.
        const std::string line = std::string("analytics dependencies not available: ") + DependencyStatusName(status);
        mainThread.Post([&log, line] { log.Error(line); });
    });
}

void WakeSocialNetwork(Engine& engine) {
    if (Services::Of(engine).social == nullptr) return;
    SocialNetwork& social = *Services::Of(engine).social;
    // On a later load of "Init" the network may already be initialised; then only the app
    // activation is repeated.
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    const Log& log = engine.GetLog();
    // The second callback stops game time while its flag is false and sets the scale to 1 when it
    // is true, whatever the scale was before.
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

// None of the three uses another's result, and each returns early when its own service is null.
void StartupServices::Start(Engine& engine) {
    SignIn(engine);
    CheckAnalytics(engine);
    WakeSocialNetwork(engine);
}

}  // namespace ryn
