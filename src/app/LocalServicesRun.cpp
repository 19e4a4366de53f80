// Where the local cloud folder is, and the titles the overlays show for the configured identifiers.
#include "app/LocalServicesRun.h"

#include <thread>

#include "app/CommandLine.h"
#include "app/LocalAds.h"
#include "cloud/SavedGames.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "platform/AdService.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalSocialNetwork.h"
#include "scenes/GameServicesOverlays.h"
#include "state/Config.h"
#include "state/RynData.h"

namespace ryn {

namespace {

// The leaderboard and achievements the overlays list, from the configuration the game reports to.
void AddCatalogue(LocalGameServicesOptions& options, const Config& config) {
    const auto id = [&config](const std::string& name) { return config.Text("/gameServices/" + name).value_or(name); };
    options.leaderboards.push_back({id("leaderboard_solved_levels"), "LeaderboardSolvedLevels"});
    for (int world = 1; world <= RynData::_num_World; ++world) {
        const std::string w = std::to_string(world);
        options.achievements.push_back({id("achievement_world_" + w), "AchievementWorld" + w});
    }
}

}  // namespace

LocalServicesRun::LocalServicesRun(const CommandLine& command, const Config& config, Engine& engine) : engine_(engine) {
    LocalGameServicesOptions options;
    // Beside the preferences, never inside them: deleting the preference file keeps the cloud.
    options.cloudFolder = !command.cloudFolder.empty()  ? command.cloudFolder
                          : engine.DataFolder().empty() ? std::filesystem::path{}
                                                        : engine.DataFolder() / "cloud";
    options.signInFails = command.signInFails;
    // A second game on the data folder saves nothing: neither its preferences nor the cloud folder.
    options.writesOff = engine.GetStore().HeldElsewhere();
    AddCatalogue(options, config);
    games_ = std::make_unique<LocalGameServices>(std::move(options), engine.GetMainThread(), engine.GetLog(),
                                                 engine.GetWallClock());
    overlays_ = std::make_unique<GameServicesOverlays>(engine);
    games_->SetScreens(overlays_.get());
    ads_ = MakeLocalAds(engine, config);
    analytics_ = std::make_unique<LocalAnalytics>(LocalAnalyticsOptions{}, engine.GetMainThread(), engine.GetLog());
    social_ =
        std::make_unique<LocalSocialNetwork>(LocalSocialNetworkOptions{}, engine.GetMainThread(), engine.GetLog());
    cloud_ = std::make_unique<SavedGames>(engine, *games_);
    services_.games = games_.get();
    services_.ads = ads_.get();
    services_.analytics = analytics_.get();
    services_.social = social_.get();
    services_.cloud = cloud_.get();
    engine.SetServices(&services_);
}

void LocalServicesRun::FinishCloudWork(std::chrono::milliseconds bound) {
    // A platform answering from its own thread posts meanwhile, so the queue is looked at again.
    constexpr std::chrono::milliseconds kPoll{5};
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + bound;
    MainThreadQueue& queue = engine_.GetMainThread();
    queue.RunPending();
    while (RynData::isGPGSProcessing && Clock::now() < deadline) {
        std::this_thread::sleep_for(kPoll);
        queue.RunPending();
    }
    if (RynData::isGPGSProcessing) engine_.GetLog().Warning("cloud save still under way at exit; it is dropped");
}

LocalServicesRun::~LocalServicesRun() { engine_.SetServices(nullptr); }

}  // namespace ryn
