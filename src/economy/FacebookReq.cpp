// The social-page request and button.
#include "economy/FacebookReq.h"

#include "cloud/CloudSave.h"
#include "coins/StarCoins.h"
#include "economy/BonusRules.h"
#include "engine/Engine.h"
#include "platform/Services.h"
#include "state/GameLinks.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

// Start marks the request as made and shows the panel; Ok pays and starts VisitPage, which tries
// the app link first and the web page only if the game kept the focus. OnApplicationFocus reports
// to that sequence through isFacebookClicked and leftApp.
void FacebookReq::Start() {
    const bool shown = SecurePlayerPrefs::GetInt(RynData::dataFBRequest, 0) == RynData::_set_Requested;
    if (!BonusRules::OffersSocialPage(shown, RynData::Level)) return;
    SecurePlayerPrefs::SetInt(RynData::dataFBRequest, RynData::_set_Requested);
    Show();
}

void FacebookReq::Cancel() {
    ButtonSound();
    Park();
}

// The coins come with the tap, before any page opens.
void FacebookReq::Ok() {
    ButtonSound();
    // From here on a loss of focus counts as the app having taken the link; regaining focus ends
    // that.
    isFacebookClicked = true;
    Disable(OkBtn);
    StarCoins::Earn(CoinGain::SocialPageRequest);
    CloudSaveIfSignedIn(Services::Of(GetEngine()));
    StartSequence(VisitPage());
}

Sequence FacebookReq::VisitPage() {
    co_await WaitSeconds(kOpenAfter);
    Open(appLink);
    co_await WaitSeconds(kAppWait);
    // Still set if the player is already back, since regaining focus clears only
    // isFacebookClicked.
    if (leftApp) {
        leftApp = false;
    } else {
        Open(webPage);
        co_await WaitSeconds(kWebWait);
    }
    SetTrigger(GetCoin);
    co_await WaitSeconds(kCoinSeconds);
    Park();
}

void FacebookReq::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        isFacebookClicked = false;
    } else if (isFacebookClicked) {
        leftApp = true;
    }
}

void FacebookButton::Facebook() { GameLinks::Open(GetEngine(), webPage); }

}  // namespace ryn
