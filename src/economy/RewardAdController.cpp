// Registration of the video handlers, loading, and what the events do.
#include "economy/RewardAdController.h"

#include "cloud/CloudSave.h"
#include "coins/StarCoins.h"
#include "economy/AdRequests.h"
#include "engine/Engine.h"
#include "platform/AdService.h"
#include "platform/Services.h"
#include "state/DailyPlay.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "state/TallyStore.h"

namespace ryn {

namespace {

int CurrentLevelCode() { return DailyPlay::CurrentLevelCode(); }

bool ForCoins(REWARD reward) { return reward == REWARD::STARCOIN || reward == REWARD::STARCOIN2; }

}  // namespace

// The handlers hold the run's services, which outlive the video object they are registered on.
void RewardAdController::Start() {
    const Services& services = Services::Of(GetEngine());
    if (services.ads == nullptr) return;
    if (!RynData::IsRewardAdHandler) {
        RewardedVideoAd& video = services.ads->RewardedVideo();
        video.OnAdLoaded.Add([] { HandleAdLoaded(); });
        video.OnAdFailedToLoad.Add([](const std::string& message) { HandleAdFailedToLoad(message); });
        video.OnAdOpening.Add([] { HandleAdOpening(); });
        video.OnAdRewarded.Add(
            [&log = GetEngine().GetLog()](const AdReward& reward) { HandleAdRewarded(reward, log); });
        video.OnAdClosed.Add([&services] { HandleAdClosed(services); });
        RynData::IsRewardAdHandler = true;
    }
    RequestRewardedAd(services);
}

void RewardAdController::RequestRewardedAd(const Services& services) {
    if (services.ads == nullptr) return;
    RewardedVideoAd& video = services.ads->RewardedVideo();
    if (video.IsLoaded()) return;
    video.LoadAd(AdRequests::Standard(), RynData::AdRewardID);
}

bool RewardAdController::IsVideoLoaded(const Services& services) {
    return services.ads != nullptr && services.ads->RewardedVideo().IsLoaded();
}

void RewardAdController::ShowVideo(const Services& services) {
    if (services.ads != nullptr) services.ads->RewardedVideo().Show();
}

Sequence RewardAdController::AwaitAdClose() {
    while (!RynData::IsAdClosed) co_await WaitSeconds(kPollSeconds);
    RynData::IsAdClosed = false;
    co_await WaitSeconds(kAfterClose);
}

// No retry here: the next request comes from the next trigger (a controller starting, a close, a
// no-video notice closing, the in-game offer finding no video).
void RewardAdController::HandleAdLoaded() {}
void RewardAdController::HandleAdFailedToLoad(const std::string& message) { RynData::Debug(message); }
void RewardAdController::HandleAdOpening() {}

// The purpose alone decides; the reported type and amount are the service's own.
void RewardAdController::HandleAdRewarded(const AdReward&, const Log& log) {
    if (RynData::Reward == REWARD::HINT) {
        const int code = CurrentLevelCode();
        SecurePlayerPrefs::SetInt(RynData::dataHintLevel, code);
        RynData::Hint = code;
        TallyStore::CountHint(StarCoins::DeviceId(), log);
        RynData::NeedResetforHint = true;
    } else if (ForCoins(RynData::Reward)) {
        StarCoins::Earn(CoinGain::RewardedVideo);
        RynData::NeedResfreshCoin = true;
    }
}

void RewardAdController::HandleAdClosed(const Services& services) {
    RynData::TouchEnabled = true;
    RynData::IsAdClosed = true;
    if (ForCoins(RynData::Reward)) {
        CloudSaveIfSignedIn(services);
        // The results panel keeps the board locked.
        if (RynData::Reward == REWARD::STARCOIN) RynData::TouchEnabled = false;
        RynData::Reward = REWARD::NONE;  // a coin reward reported after the close pays nothing
    }
    RequestRewardedAd(services);
}

void RewardAdController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && RynData::Reward == REWARD::HINT && RynData::Hint == CurrentLevelCode()) {
        StartSequence(ResetForHint());
    }
}

Sequence RewardAdController::ResetForHint() {
    co_await WaitSeconds(kResetForHintAfter);
    RynData::TouchEnabled = true;
    RynData::IsHintMenu = false;
}

}  // namespace ryn
