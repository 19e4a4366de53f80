// Rewarded videos: the first controller to start registers the five handlers on the run's video
// object, once for the whole run; every controller then asks for a video when none is loaded. The
// handlers only set shared state (coins, the held hint, flags) and ask for the next video; whoever
// started a video reacts to those flags from its own waiting sequence (AwaitAdClose).
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Sequence.h"

namespace ryn {

class Log;
struct AdReward;
struct Services;

class RewardAdController final : public Component {
public:
    static constexpr double kPollSeconds = 0.2;
    static constexpr double kAfterClose = 0.5;
    static constexpr double kResetForHintAfter = 0.5;

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    // A video is requested unless one is loaded (or the run has no advertising service).
    static void RequestRewardedAd(const Services& services);
    static bool IsVideoLoaded(const Services& services);
    // Shows the loaded video. The caller has checked IsVideoLoaded, set RynData::Reward to its purpose
    // and started its waiting sequence, in that order.
    static void ShowVideo(const Services& services);

    // The waiting sequence's common part: polls IsAdClosed at once and every 0.2 s; once a video has
    // closed, clears the flag and waits 0.5 s more, so a reward reported shortly after the close has
    // arrived before the caller looks at its flag.
    static Sequence AwaitAdClose();

    // The handlers (public for the tests that drive them without a service).
    static void HandleAdLoaded();
    static void HandleAdFailedToLoad(const std::string& message);
    static void HandleAdOpening();
    // A hint paid for counts as one more hint used, logged to `log` when the tally is damaged.
    static void HandleAdRewarded(const AdReward& reward, const Log& log);
    static void HandleAdClosed(const Services& services);

private:
    Sequence ResetForHint();
};

}  // namespace ryn
