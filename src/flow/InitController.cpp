// Start-up on every load of "Init", then the title and the way on.
#include "flow/InitController.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "flow/StartupServices.h"
#include "flow/StartupSteps.h"
#include "routing/FadeOut.h"
#include "settings/AgreeTermsPrivacy.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

// Runs the start-up steps, holds the title on screen, then picks the way on. Awake does the
// scene-created steps before Start runs the scene-start steps, the services and the Play sequence.
// Play reads the consents only once the title time is over.
void InitController::Awake() { StartupSteps::OnSceneCreated(GetEngine()); }

void InitController::Start() {
    StartupSteps::OnSceneStart(GetEngine());
    StartupServices::Start(GetEngine());
    StartSequence(Play());
}

Sequence InitController::Play() {
    if (Title) {
        Title->SetActive(true);
        if (Image* picture = Title->GetComponent<Image>()) picture->color = Colors::White;
    }
    if (SecurePlayerPrefs::GetInt(RynData::InitialLoad, 1) == 1) {
        co_await WaitSeconds(kFirstTitleSeconds);
        // Cleared only after the wait, so a start broken off during the title still counts as the
        // first one.
        SecurePlayerPrefs::SetInt(RynData::InitialLoad, 0);
    } else {
        co_await WaitSeconds(kTitleSeconds);
    }
    // A consent never stored reads as 0, so both must have been stored as 1 to skip the pop-up.
    if (SecurePlayerPrefs::GetInt(RynData::AgreeTermsOfUse, 0) == 1 &&
        SecurePlayerPrefs::GetInt(RynData::AgreePrivacyPolicy, 0) == 1) {
        FadeOut::LoadScene(GetEngine(), SceneNames::Main);
    } else if (auto* consent = AgreeTermsPrivacy ? AgreeTermsPrivacy->GetComponent<ryn::AgreeTermsPrivacy>()
                                                 : nullptr) {
        consent->Show();
    } else {
        GetEngine().GetLog().Warning("\"Init\" has no consent pop-up; going on to \"Main\"");
        FadeOut::LoadScene(GetEngine(), SceneNames::Main);
    }
}

}  // namespace ryn
