// The more-games bonus.
#include "economy/MoreBonus.h"

#include "cloud/CloudSave.h"
#include "coins/StarCoins.h"
#include "economy/BonusRules.h"
#include "engine/Engine.h"
#include "platform/Services.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

int MoreBonus::Today() const { return GetEngine().GetWallClock().Now().dayOfYear; }

void MoreBonus::Start() {
    if (BonusRules::DayBonusDue(SecurePlayerPrefs::GetInt(RynData::dataMoreBonusDay, 0), Today())) {
        isBonus = true;
    } else if (GameObject* badge = star.Get()) {
        badge->SetActive(false);
    }
}

// No button sound: the page opens at once.
void MoreBonus::More() {
    Open(developerPage);
    if (!isBonus) return;
    isBonus = false;
    if (GameObject* badge = star.Get()) badge->SetActive(false);
    StartSequence(ShowLater());
}

Sequence MoreBonus::ShowLater() {
    co_await WaitSeconds(kPanelAfter);
    Show();
}

// Parked at once, so a second tap cannot pay twice.
void MoreBonus::BonusOk() {
    ButtonSound();
    StarCoins::Earn(CoinGain::MoreGamesBonus);
    SecurePlayerPrefs::SetInt(RynData::dataMoreBonusDay, Today());
    CloudSaveIfSignedIn(Services::Of(GetEngine()));
    Park();
}

}  // namespace ryn
