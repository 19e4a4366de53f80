// The daily bonus.
#include "economy/DailyBonus.h"

#include "cloud/CloudSave.h"
#include "coins/StarCoins.h"
#include "economy/BonusRules.h"
#include "engine/Engine.h"
#include "platform/Services.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

// Start asks BonusRules whether the saved day makes a bonus due today, and BonusOk pays it.
// Collect then keeps the panel up for the coin animation before parking it.
void DailyBonus::Start() {
    const int today = GetEngine().GetWallClock().Now().dayOfYear;
    if (!BonusRules::DayBonusDue(SecurePlayerPrefs::GetInt(RynData::dataLaunchDay, 0), today)) return;
    SecurePlayerPrefs::SetInt(RynData::dataLaunchDay, today);
    Show();
}

void DailyBonus::BonusOk() {
    ButtonSound();
    // CloseByBackKey tests this button, so disabling it before paying keeps the back key from
    // paying again during the animation.
    Disable(OkBtn);
    StarCoins::Earn(CoinGain::DailyBonus);
    CloudSaveIfSignedIn(Services::Of(GetEngine()));
    StartSequence(Collect());
}

Sequence DailyBonus::Collect() {
    SetTrigger(GetCoin);
    co_await WaitSeconds(kCoinSeconds);
    Park();
}

}  // namespace ryn
