// House ads: loading, filling and the rewarded countdown.
#include "platform/LocalAdProvider.h"

#include "engine/Engine.h"

namespace ryn {

namespace {

// Plays the ad service with a timeline that delays load results and ticks the countdown, and an
// overlay that draws. Load fixes at the request whether the format fills and answers later; the
// Present methods put up a card and pass its closing on to the caller.
const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::RewardedVideo: return "rewarded video";
    }
    return "ad";
}

}  // namespace

LocalAdProvider::LocalAdProvider(Engine& engine, LocalAdOptions options)
    : AdProvider(engine.GetMainThread()),
      log_(engine.GetLog()),
      options_(options),
      timeline_(engine),
      overlay_(engine) {}

void LocalAdProvider::Initialize(const std::string& appId) { log_.Info("house ads ready for app " + appId); }

bool LocalAdProvider::Fills(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner: return options_.fillBanners;
        case AdFormat::Interstitial: return options_.fillInterstitials;
        case AdFormat::RewardedVideo: return options_.fillRewardedVideos;
    }
    return false;
}

void LocalAdProvider::Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) {
    log_.Info(std::string("house ad request: ") + FormatName(format) + " for " + unitId + " with " +
              std::to_string(request.testDevices.size()) + " test device(s)");
    const bool fills = Fills(format);
    timeline_.After(options_.loadSeconds, [done = std::move(done), fills] {
        done(fills ? std::nullopt : std::optional<std::string>(kNoFill));
    });
}

void LocalAdProvider::ShowBanner(int viewId, AdSize size, AdPosition position) {
    overlay_.ShowBanner(viewId, size, position);
}

void LocalAdProvider::HideBanner(int viewId) { overlay_.HideBanner(viewId); }

void LocalAdProvider::PresentInterstitial(Closed closed) {
    log_.Info("house ad shown: interstitial");
    overlay_.ShowInterstitial([this, closed = std::move(closed)] {
        // The card goes before the caller hears of it, so an ad shown from within closed() is not
        // hidden by this line.
        overlay_.HideInterstitial();
        closed();
    });
}

void LocalAdProvider::PresentRewardedVideo(Rewarded rewarded, Closed closed) {
    log_.Info("house ad shown: rewarded video");
    const int video = ++video_;
    overlay_.ShowRewardedVideo(options_.videoSeconds, [this, closed = std::move(closed), video] {
        // Closing video 1 raises video_ to 2, so the pending tick, which still holds 1, returns
        // without paying. The check leaves the number alone if a newer video has already taken
        // over.
        if (video_ == video) ++video_;  // stops the countdown of this video
        overlay_.HideRewardedVideo();
        closed();
    });
    CountDown(video, options_.videoSeconds, rewarded);
}

// Each step schedules the next one second later. From 5 the card shows 4, 3, 2, 1, 0 and the
// reward is paid once, at zero. A length of zero or less pays at once, inside
// PresentRewardedVideo.
void LocalAdProvider::CountDown(int video, int secondsLeft, const Rewarded& rewarded) {
    if (secondsLeft <= 0) {
        overlay_.SetRewardedCountdown(0);
        rewarded(AdReward{"reward", 1});
        return;
    }
    timeline_.After(1.0, [this, video, secondsLeft, rewarded] {
        if (video_ != video) return;
        overlay_.SetRewardedCountdown(secondsLeft - 1);
        CountDown(video, secondsLeft - 1, rewarded);
    });
}

}  // namespace ryn
