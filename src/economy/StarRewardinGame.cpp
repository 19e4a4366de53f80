// The free-coin offer's cycles.
#include "economy/StarRewardinGame.h"

#include "coins/StarCoins.h"
#include "economy/HelpPanels.h"
#include "economy/RewardAdController.h"
#include "engine/GameObject.h"
#include "platform/Services.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

// Runs a chain of timed offers: OfferCycle waits, checks OfferWanted, shows the offer if a video
// is loaded and starts its successor. RewardClicked hands over to the video and CoinWait picks up
// the result. StopCheck sets the flag that ends the chain.
void StarRewardinGame::Awake() {
    RegisterMessage(kStopCheck, [this] { StopCheck(); });
    Show(false);
}

void StarRewardinGame::Start() { StartSequence(OfferCycle()); }

bool StarRewardinGame::Shown() const { return HelpPanels::GroupShown(&GetGameObject()); }

void StarRewardinGame::Show(bool shown) { HelpPanels::ShowGroup(&GetGameObject(), shown); }

// The level is one never cleared, coins are short and no solution is held.
bool StarRewardinGame::OfferWanted() const {
    // With progress 7, level 7 and no solution held, a balance of 3 allows the offer; a balance of
    // 4 or a replay of level 5 does not.
    const int progress = SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld(RynData::World), 1);
    return progress == RynData::Level && StarCoins::Balance() <= kMostCoins && RynData::Solution == 0 && !stop;
}

Sequence StarRewardinGame::OfferCycle() {
    co_await WaitSeconds(kCycleSeconds);
    if (OfferWanted()) {
        if (RewardAdController::IsVideoLoaded(Services::Of(GetEngine()))) {
            Show(true);
        } else {
            // This cycle passes without an offer, but the next may find the video loaded.
            RewardAdController::RequestRewardedAd(Services::Of(GetEngine()));
        }
    }
    // Started before the 15 s wait, so offers come at 120 s and 240 s, not at 120 s and 255 s.
    if (!stop) StartSequence(OfferCycle());
    co_await WaitSeconds(kShownSeconds);
    Show(false);
}

void StarRewardinGame::RewardClicked() {
    Show(false);
    // Unlike STARCOIN, this purpose leaves touch enabled when the video closes, so play can go on.
    RynData::Reward = REWARD::STARCOIN2;
    StartSequence(CoinWait());
    RewardAdController::ShowVideo(Services::Of(GetEngine()));
}

Sequence StarRewardinGame::CoinWait() {
    co_await RewardAdController::AwaitAdClose();
    if (!RynData::NeedResfreshCoin) co_return;
    RynData::NeedResfreshCoin = false;
    HelpPanels::ShowBalance(NumStarCoin);
    StartSequence(OfferCycle());
}

void StarRewardinGame::StopCheck() {
    // A cycle already waiting still wakes, but then shows nothing and starts no successor.
    stop = true;
    Show(false);
}

}  // namespace ryn
