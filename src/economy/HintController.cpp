// Selling hints: open, close, buy with a coin, or watch a video.
#include "economy/HintController.h"

#include "cloud/CloudSave.h"
#include "coins/StarCoins.h"
#include "economy/CoinShortNotice.h"
#include "economy/HelpPanels.h"
#include "economy/RewardAdController.h"
#include "engine/Engine.h"
#include "platform/Services.h"
#include "settings/AudioManager.h"
#include "state/Popups.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "state/TallyStore.h"

namespace ryn {

using namespace HelpPanels;

// Sells a hint along two paths that both end in CloseAndReset. HintPaid spends the coin and
// records the level code itself; HintRewardVideo leaves the recording to RewardAdController's
// reward handler and learns the outcome in ResetforHint through NeedResetforHint.
void HintController::Awake() { Popups::Place(PopupId::Hint, &GetGameObject()); }

void HintController::HintMenu() {
    if (!RynData::TouchEnabled) return;
    AudioManager::ButtonSound();
    Popups::Open(PopupId::Hint, &GetGameObject());
    // Both notices may still be up from an earlier visit, so they are hidden on each opening.
    ShowGroup(NetworkErrorNoti, false);
    ShowGroup(coinsShort, false);
    // A held solution shows more than a hint would.
    const int code = CurrentLevelCode();
    // With level code 12, a held solution 12 gives "SolutionHeld" even if hint 12 is held too;
    // hint 12 alone gives "HintHeld"; hint 11 gives null and the sale shows.
    const char* heldKey = RynData::Solution == code ? "SolutionHeld" : RynData::Hint == code ? "HintHeld" : nullptr;
    ShowHeldOrForSale(forSale, held, heldText, heldKey);
}

void HintController::HintCancel() {
    AudioManager::ButtonSound();
    Popups::Close(PopupId::Hint, &GetGameObject());
}

void HintController::HintPaid() {
    // A failed spend leaves before the tally, the save and the held hint are touched.
    if (!StarCoins::Spend(CoinPrice::Hint)) {
        CoinShortNotice::OpenOn(coinsShort);
        return;
    }
    TallyStore::CountHint(StarCoins::DeviceId(), GetEngine().GetLog());
    CloudSaveIfSignedIn(Services::Of(GetEngine()));
    ShowBalance(numStarCoin);
    const int code = CurrentLevelCode();
    SecurePlayerPrefs::SetInt(RynData::dataHintLevel, code);
    // HintMenu compares this copy in memory; the stored one is written beside it.
    RynData::Hint = code;
    CloseAndReset();
}

void HintController::ShowAgain() { CloseAndReset(); }

void HintController::CloseAndReset() {
    Popups::Close(PopupId::Hint, &GetGameObject());
    GetEngine().SendMessage(game);
}

void HintController::HintRewardVideo() {
    if (RewardAdController::IsVideoLoaded(Services::Of(GetEngine()))) {
        // Set before the video shows, because HandleAdRewarded decides by this purpose alone what
        // to grant.
        RynData::Reward = REWARD::HINT;
        StartSequence(ResetforHint());
        RewardAdController::ShowVideo(Services::Of(GetEngine()));
        return;
    }
    AudioManager::ButtonSound();
    ShowGroup(NetworkErrorNoti, true);
}

Sequence HintController::ResetforHint() {
    co_await RewardAdController::AwaitAdClose();
    if (!RynData::NeedResetforHint) co_return;  // closed before the reward: the panel stays open
    // Cleared once used, or a later video closed before its reward would pass for a paid one.
    RynData::NeedResetforHint = false;
    CloseAndReset();
}

void HintController::NetworkError() {
    AudioManager::ButtonSound();
    ShowGroup(NetworkErrorNoti, false);
    // Closing the notice asks for a video, so that a later tap may find one loaded.
    RewardAdController::RequestRewardedAd(Services::Of(GetEngine()));
}

}  // namespace ryn
