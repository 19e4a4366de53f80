// Consent: texts by system language, the tick boxes, the read buttons and the accept sequence.
#include "settings/AgreeTermsPrivacy.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "state/GameLinks.h"
#include "state/Popups.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// Keeps the two consents as stored integers and the pop-up in step with them. Show returns early
// when both are set; otherwise it clears both and opens the panel. Ticks pass through Toggle and
// the single accept button through AgreeAll, and both lead to AcceptSequence, which moves on to
// "Main" after a wait. References that are unset or lack the expected component are skipped.
void SetLabel(const ObjectRef& object, const char* text) {
    if (Text* label = object ? object->GetComponent<Text>() : nullptr) label->SetText(text);
}

void SetInteractable(const ObjectRef& object, bool interactable) {
    if (Button* button = object ? object->GetComponent<Button>() : nullptr) button->interactable = interactable;
}

}  // namespace

// Only the exact value "ko" selects Korean; everything else gets English.
bool AgreeTermsPrivacy::Korean() const { return GetEngine().GetDevice().SystemLanguage() == "ko"; }

void AgreeTermsPrivacy::Start() {
    const bool korean = Korean();
    SetLabel(TitleText, korean ? TitleTextKr : TitleTextEn);
    SetLabel(AgreeTermsText, korean ? AgreeTermsTextKr : AgreeTermsTextEn);
    SetLabel(AgreePrivacyPolicyText, korean ? AgreePrivacyPolicyTextKr : AgreePrivacyPolicyTextEn);
    SetLabel(ShowTermsText, korean ? ShowTextKr : ShowTextEn);
    SetLabel(ShowPrivacyPolicyText, korean ? ShowTextKr : ShowTextEn);
    SetLabel(AgreeAllText, korean ? AgreeAllTextKr : AgreeAllTextEn);
}

void AgreeTermsPrivacy::Show() {
    // A key that was never stored counts as 0, so a first run always asks.
    if (SecurePlayerPrefs::GetInt(RynData::AgreeTermsOfUse, 0) != 0 &&
        SecurePlayerPrefs::GetInt(RynData::AgreePrivacyPolicy, 0) != 0) {
        return;
    }
    // A consent given alone in an earlier run is asked again.
    SecurePlayerPrefs::SetInt(RynData::AgreeTermsOfUse, 0);
    // The flags must be cleared along with the boxes: with an old 1 left in place, the first tap
    // on an unticked box would withdraw the consent.
    SecurePlayerPrefs::SetInt(RynData::AgreePrivacyPolicy, 0);
    SetCheck(CheckTerms, CheckOff);
    SetCheck(CheckPrivacy, CheckOff);
    Popups::Open(PopupId::AgreeTermsPrivacy, &GetGameObject());
}

void AgreeTermsPrivacy::TermsOfUse() { Toggle(RynData::AgreeTermsOfUse, RynData::AgreePrivacyPolicy, CheckTerms); }

void AgreeTermsPrivacy::PrivacyPolicy() { Toggle(RynData::AgreePrivacyPolicy, RynData::AgreeTermsOfUse, CheckPrivacy); }

// The stored flag decides, not the look of the box. With terms at 1 and privacy at 0, a tap on
// privacy stores 1, finds the other flag at 1 and starts the accept sequence. Taking a consent
// back returns early and starts nothing.
void AgreeTermsPrivacy::Toggle(std::string_view key, std::string_view otherKey, ObjectRef& check) {
    if (SecurePlayerPrefs::GetInt(key, 0) != 0) {
        SecurePlayerPrefs::SetInt(key, 0);
        SetCheck(check, CheckOff);
        return;
    }
    SecurePlayerPrefs::SetInt(key, 1);
    SetCheck(check, CheckOn);
    if (SecurePlayerPrefs::GetInt(otherKey, 0) == 1) StartAcceptSequence();
}

// Leaves the boxes alone; AcceptSequence ticks them.
void AgreeTermsPrivacy::AgreeAll() {
    SecurePlayerPrefs::SetInt(RynData::AgreeTermsOfUse, 1);
    SecurePlayerPrefs::SetInt(RynData::AgreePrivacyPolicy, 1);
    StartAcceptSequence();
}

void AgreeTermsPrivacy::SetCheck(ObjectRef& check, const CheckImage& look) {
    if (!check) return;
    if (Image* box = check->GetComponent<Image>()) box->color = look.fill;
    // The tick mark is found by its name among the direct children, so renaming "Tick" would leave
    // it unchanged.
    for (GameObject* child : check->Children()) {
        if (child->Name() == "Tick") child->SetActive(look.ticked);
    }
}

void AgreeTermsPrivacy::StartAcceptSequence() { StartSequence(AcceptSequence()); }

// A second run within the wait (accept-both right after the second tick) asks for the same scene
// change; the fade takes the first.
Sequence AgreeTermsPrivacy::AcceptSequence() {
    // Disabled before the wait, so that a tap during it cannot take back a consent while the scene
    // change is already on its way.
    SetInteractable(ButtonTerms, false);
    SetInteractable(ButtonPrivacy, false);
    SetCheck(CheckTerms, CheckOn);
    SetCheck(CheckPrivacy, CheckOn);
    co_await WaitSeconds(kAcceptDelaySeconds);
    if (changeScene) {
        changeScene(SceneNames::Main);
    } else {
        GetEngine().LoadScene(SceneNames::Main);
    }
}

void AgreeTermsPrivacy::SeeAllTermsOfUse() { Open(Korean() ? GameLinks::TermsOfServiceKo : GameLinks::TermsOfService); }

void AgreeTermsPrivacy::SeeAllPrivacyPolicy() {
    Open(Korean() ? GameLinks::PrivacyPolicyKo : GameLinks::PrivacyPolicy);
}

// A page that cannot be opened has no effect.
void AgreeTermsPrivacy::Open(const std::string& page) { GameLinks::Open(GetEngine(), page); }

}  // namespace ryn
