// The review, notification and block-mode requests.
#include "economy/RequestPopups.h"

#include "economy/BonusRules.h"
#include "engine/Engine.h"
#include "routing/FadeOut.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// Three request panels share one pattern: Start reads the flag through Requested, lets BonusRules
// decide, then sets the flag before showing the panel. Cancel therefore only has to park it. The
// Ok methods differ: one opens the store page after a short wait, one stores a setting and one
// loads another scene.
bool Requested(std::string_view flag) { return SecurePlayerPrefs::GetInt(flag, 0) == RynData::_set_Requested; }

}  // namespace

void ReviewReq::Start() {
    const int launches = SecurePlayerPrefs::GetInt(RynData::dataNumLaunching, 0);
    if (!BonusRules::OffersReview(Requested(RynData::dataReviewReq), launches)) return;
    SecurePlayerPrefs::SetInt(RynData::dataReviewReq, RynData::_set_Requested);
    Show();
}

void ReviewReq::Ok() {
    ButtonSound();
    // Keeps further taps on OK from starting a second OpenStore during the half-second wait.
    Disable(OkBtn);
    StartSequence(OpenStore());
}

Sequence ReviewReq::OpenStore() {
    co_await WaitSeconds(kOpenAfter);
    Open(storePage);
    Park();
}

void ReviewReq::Cancel() {
    ButtonSound();
    Park();
}

void NotiReq::Start() {
    if (!BonusRules::OffersNotification(Requested(RynData::dataNotiRequest), RynData::Level)) return;
    SecurePlayerPrefs::SetInt(RynData::dataNotiRequest, RynData::_set_Requested);
    Show();
}

void NotiReq::Ok() {
    ButtonSound();
    // Cancel leaves this setting as it was; the request flag was already set in Start, whatever
    // the answer.
    SecurePlayerPrefs::SetInt(RynData::dataNoti, RynData::_set_On);
    Park();
}

void NotiReq::Cancel() {
    ButtonSound();
    Park();
}

void ZelReq::Start() {
    // With nothing stored the progress counts as 1, not 0, and that is the value the rule
    // receives.
    const int blockProgress = SecurePlayerPrefs::GetInt(RynData::Zel_ClearedLevel, 1);
    if (!BonusRules::OffersBlockMode(Requested(RynData::dataZelRequest), blockProgress, RynData::Level)) return;
    SecurePlayerPrefs::SetInt(RynData::dataZelRequest, RynData::_set_Requested);
    Show();
}

void ZelReq::Ok() {
    ButtonSound();
    FadeOut::LoadScene(GetEngine(), SceneNames::Zel_Select);
}

void ZelReq::Cancel() {
    ButtonSound();
    Park();
}

}  // namespace ryn
