// The scripted ad provider: loads and videos run as the test set them up.
#include "platform/ScriptedAdProvider.h"

#include <algorithm>

#include "engine/Engine.h"

namespace ryn {

// Records each load and showing as it is requested, then sets its outcome on the timeline, which
// calls back after the scripted seconds. The script is read at the request, so changing it later
// leaves pending results alone.
ScriptedAdProvider::ScriptedAdProvider(Engine& engine) : AdProvider(engine.GetMainThread()), timeline_(engine) {}

std::size_t ScriptedAdProvider::LoadsOf(AdFormat format) const {
    return static_cast<std::size_t>(
        std::count_if(loads.begin(), loads.end(), [format](const LoadCall& c) { return c.format == format; }));
}

void ScriptedAdProvider::Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) {
    loads.push_back({format, unitId, request});
    // Decided now and captured: a format added to noFill after this call does not fail this load.
    const bool fills = !noFill.contains(format);
    timeline_.After(loadSeconds, [done = std::move(done), fills] {
        done(fills ? std::nullopt : std::optional<std::string>("scripted no fill"));
    });
}

void ScriptedAdProvider::PresentInterstitial(Closed closed) {
    ++interstitialsShown;
    timeline_.After(watchSeconds, std::move(closed));
}

void ScriptedAdProvider::PresentRewardedVideo(Rewarded rewarded, Closed closed) {
    ++videosShown;
    VideoScript script = nextVideos;
    // A queued script is used up by one video; nextVideos stays in force for those after the queue
    // runs dry.
    if (!videoQueue.empty()) {
        script = videoQueue.front();
        videoQueue.pop_front();
    }
    const AdReward reward{"coins", 3};
    switch (script) {
        case VideoScript::RewardBeforeClose:
            // One timer makes both calls, which fixes their order: reward first, then close.
            timeline_.After(watchSeconds, [rewarded, closed, reward] {
                rewarded(reward);
                closed();
            });
            break;
        case VideoScript::RewardAfterClose:
            timeline_.After(watchSeconds, closed);
            // Counted from the showing: with 1.0 and 0.3 seconds the close comes at 1.0 and the
            // reward at 1.3.
            timeline_.After(watchSeconds + lateRewardSeconds, [rewarded, reward] { rewarded(reward); });
            break;
        case VideoScript::CloseEarly: timeline_.After(watchSeconds, closed); break;
    }
}

}  // namespace ryn
