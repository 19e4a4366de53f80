// Registration of the video handlers, loading, and what the events do.
#include "economy/RewardAdController.h"

#include "economy/AdRequests.h"
#include "cloud/CloudSave.h"
#include "coins/StarCoins.h"
#include "platform/AdService.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

int CurrentLevelCode() { return RynData::World * 1000 + RynData::Level; }

bool ForCoins(REWARD reward) { return reward == REWARD::STARCOIN || reward == REWARD::STARCOIN2; }

}  // namespace

void RewardAdController::Start() {
    if (!AdService::IsBound()) return;
    if (!RynData::IsRewardAdHandler) {
        RewardedVideoAd& video = AdService::Get().RewardedVideo();
        video.OnAdLoaded.Add([] { HandleAdLoaded(); });
        video.OnAdFailedToLoad.Add([](const std::string& message) { HandleAdFailedToLoad(message); });
        video.OnAdOpening.Add([] { HandleAdOpening(); });
        video.OnAdRewarded.Add([](const AdReward& reward) { HandleAdRewarded(reward); });
        video.OnAdClosed.Add([] { HandleAdClosed(); });
        RynData::IsRewardAdHandler = true;
    }
    RequestRewardedAd();
}

void RewardAdController::RequestRewardedAd() {
    if (!AdService::IsBound()) return;
    RewardedVideoAd& video = AdService::Get().RewardedVideo();
    if (video.IsLoaded()) return;
    video.LoadAd(AdRequests::Standard(), RynData::AdRewardID);
}

bool RewardAdController::IsVideoLoaded() { return AdService::IsBound() && AdService::Get().RewardedVideo().IsLoaded(); }

void RewardAdController::ShowVideo() {
    if (AdService::IsBound()) AdService::Get().RewardedVideo().Show();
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
void RewardAdController::HandleAdRewarded(const AdReward&) {
    if (RynData::Reward == REWARD::HINT) {
        const int code = CurrentLevelCode();
        SecurePlayerPrefs::SetInt(RynData::dataHintLevel, code);
        RynData::Hint = code;
        RynData::NeedResetforHint = true;
    } else if (ForCoins(RynData::Reward)) {
        StarCoins::Earn(CoinGain::RewardedVideo);
        RynData::NeedResfreshCoin = true;
    }
}

void RewardAdController::HandleAdClosed() {
    RynData::TouchEnabled = true;
    RynData::IsAdClosed = true;
    if (ForCoins(RynData::Reward)) {
        CloudSaveIfSignedIn();
        // The results panel keeps the board locked.
        if (RynData::Reward == REWARD::STARCOIN) RynData::TouchEnabled = false;
        RynData::Reward = REWARD::NONE;  // a coin reward reported after the close pays nothing
    }
    RequestRewardedAd();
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
