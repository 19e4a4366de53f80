// The not-enough-coins notice: what it offers, and the video it runs.
#include "economy/CoinShortNotice.h"

#include <string>

#include "economy/BonusRules.h"
#include "economy/HelpPanels.h"
#include "economy/RewardAdController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "platform/Services.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

using namespace HelpPanels;

namespace {

constexpr int kMinutesPerDay = 24 * 60;

}  // namespace

bool CoinShortNotice::Shown() const { return GroupShown(&GetGameObject()); }

void CoinShortNotice::Open() {
    // Read once, so exactly one of the two groups is chosen. Without a video, one is requested for
    // a later try.
    const bool loaded = RewardAdController::IsVideoLoaded(Services::Of(GetEngine()));
    ShowGroup(video, loaded);
    ShowGroup(noVideo, !loaded);
    if (!loaded) RewardAdController::RequestRewardedAd(Services::Of(GetEngine()));
    ShowDailyCoin();
    ShowGroup(&GetGameObject(), true);
}

void CoinShortNotice::OpenOn(const ObjectRef& notice) {
    // An empty reference or an object without this component is passed over quietly.
    if (CoinShortNotice* shown = notice ? notice->GetComponent<CoinShortNotice>() : nullptr) shown->Open();
}

void CoinShortNotice::ShowDailyCoin() {
    Text* text = dailyCoin ? dailyCoin->GetComponent<Text>() : nullptr;
    if (text == nullptr) return;
    const LocalDateTime now = GetEngine().GetWallClock().Now();
    // The daily coin counts as waiting when the stored launch day is not today's day of the year;
    // otherwise the text counts down to midnight.
    if (BonusRules::DayBonusDue(SecurePlayerPrefs::GetInt(RynData::dataLaunchDay, 0), now.dayOfYear)) {
        text->SetLocalizationKey(kDailyCoinWaiting);
        return;
    }
    // At 21:45 this is 1440 - 1305 = 135 minutes, shown as 2 and 15. At 0:00 it is the full 24 and
    // 0.
    const int left = kMinutesPerDay - (now.hour * 60 + now.minute);
    text->SetLocalizationKey(kDailyCoinIn, {std::to_string(left / 60), std::to_string(left % 60)});
}

void CoinShortNotice::Close() { ShowGroup(&GetGameObject(), false); }

// The panel stays open under the video; a credited video shows on the coin label when it closes.
void CoinShortNotice::WatchVideo() {
    // The video may no longer be loaded since the notice opened; opening again redraws the groups
    // and requests another.
    if (!RewardAdController::IsVideoLoaded(Services::Of(GetEngine()))) {
        Open();
        return;
    }
    Close();
    // The reward kind is set and the wait started before the video is shown, so both are in place
    // by the time it closes.
    RynData::Reward = REWARD::STARCOIN2;
    StartSequence(CoinWait());
    RewardAdController::ShowVideo(Services::Of(GetEngine()));
}

Sequence CoinShortNotice::CoinWait() {
    co_await RewardAdController::AwaitAdClose();
    // A video closed without the refresh flag leaves the label alone. Clearing the flag keeps one
    // credit from triggering a second refresh later.
    if (!RynData::NeedResfreshCoin) co_return;
    RynData::NeedResfreshCoin = false;
    ShowBalance(numStarCoin);
}

}  // namespace ryn
