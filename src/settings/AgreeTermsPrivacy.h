// The consent pop-up of "Init": a tick box and a read button for the terms of service and for the
// privacy policy, and one button accepting both. Its texts follow the device's system language
// (Korean, else English). Once both consents are given it waits half a second and goes to "Main".
// The panel is this component's object; it rests at its parked position until Show.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "settings/PlayReload.h"

namespace ryn {

class AgreeTermsPrivacy final : public Component {
public:
    static constexpr const char* TitleTextKr = "시작하기 전에";
    static constexpr const char* TitleTextEn = "Before you play";
    static constexpr const char* AgreeTermsTextKr = "이용약관에 동의합니다";
    static constexpr const char* AgreeTermsTextEn = "Agree to terms of service";
    static constexpr const char* AgreePrivacyPolicyTextKr = "개인정보 보호정책에 동의합니다";
    static constexpr const char* AgreePrivacyPolicyTextEn = "Agree to privacy policy";
    static constexpr const char* ShowTextKr = "보기";
    static constexpr const char* ShowTextEn = "Read";
    static constexpr const char* AgreeAllTextKr = "동의";
    static constexpr const char* AgreeAllTextEn = "Agree";
    static constexpr double kAcceptDelaySeconds = 0.5;

    // The two looks of a tick box: its fill, and whether its tick mark (the child "Tick") shows.
    struct CheckImage {
        Color fill;
        bool ticked;
    };
    CheckImage CheckOff{Colors::White, false};
    CheckImage CheckOn{Colors::White, true};

    // Set by the scene builder.
    ObjectRef CheckTerms, CheckPrivacy;    // the tick-box images
    ObjectRef ButtonTerms, ButtonPrivacy;  // their buttons
    ObjectRef TitleText;                   // the card's heading
    ObjectRef AgreeTermsText, AgreePrivacyPolicyText, ShowTermsText, ShowPrivacyPolicyText, AgreeAllText;
    SceneChange changeScene;  // the fade; without one the scene loads directly

    void Start() override;

    void Show();
    void TermsOfUse();
    void PrivacyPolicy();
    void SeeAllTermsOfUse();
    void SeeAllPrivacyPolicy();
    void AgreeAll();

private:
    bool Korean() const;
    void Toggle(std::string_view key, std::string_view otherKey, ObjectRef& check);
    void SetCheck(ObjectRef& check, const CheckImage& look);
    void StartAcceptSequence();
    Sequence AcceptSequence();
    void Open(const std::string& page);
};

}  // namespace ryn
