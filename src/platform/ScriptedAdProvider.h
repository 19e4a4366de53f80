// The test double of the ad provider: tests script how loads end and how the next videos run
// (reward before the close, reward after the close, closed early) and read back what the game asked
// for. Timing runs on the engine's clock, so a headless harness decides exactly when events arrive.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/AdProvider.h"
#include "platform/AdTimeline.h"

namespace ryn {

class Engine;

enum class VideoScript {
    RewardBeforeClose,  // watched to the end, then closed
    RewardAfterClose,   // the service reports the reward a little after the close
    CloseEarly,         // closed before the end: no reward
};

class ScriptedAdProvider final : public AdProvider {
public:
    struct LoadCall {
        AdFormat format;
        std::string unitId;
        AdRequest request;
    };

    explicit ScriptedAdProvider(Engine& engine);

    // --- Script ---
    double loadSeconds = 0.1;
    std::set<AdFormat> noFill;       // these formats fail to load
    double watchSeconds = 1.0;       // from show to close (or to the reward before it)
    double lateRewardSeconds = 0.3;  // RewardAfterClose: from the close to the reward
    VideoScript nextVideos = VideoScript::RewardBeforeClose;
    std::deque<VideoScript> videoQueue;  // used first, one per video, before nextVideos

    // --- What the game asked for ---
    std::vector<std::string> initializedWith;
    std::vector<LoadCall> loads;
    std::set<int> bannersOnScreen;
    int interstitialsShown = 0;
    int videosShown = 0;
    std::size_t LoadsOf(AdFormat format) const;

    void Initialize(const std::string& appId) override { initializedWith.push_back(appId); }
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) override;
    void ShowBanner(int viewId, AdSize, AdPosition) override { bannersOnScreen.insert(viewId); }
    void HideBanner(int viewId) override { bannersOnScreen.erase(viewId); }
    void PresentInterstitial(Closed closed) override;
    void PresentRewardedVideo(Rewarded rewarded, Closed closed) override;

private:
    AdTimeline timeline_;
};

}  // namespace ryn
