// Test fixture for the start-up and menu scenes: the scene fixture plus the run's outside services
// as the program's run makes them (local game services behind the scriptable double, local analytics
// and social network, the cloud save over the game services), with touches on named objects.
#pragma once

#include <string>

#include "SceneFixture.h"
#include "cloud/SavedGames.h"
#include "engine/CanvasGroup.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalSocialNetwork.h"
#include "platform/ScriptedGameServices.h"
#include "state/GameLinks.h"
#include "state/Popups.h"
#include "state/SceneNames.h"
#include "support/TestServices.h"

namespace ryn::test {

class MenuFixture : public SceneFixture {
protected:
    MenuFixture()
        : localGames_(LocalGameServicesOptions{}, harness_.GetEngine().GetMainThread(), harness_.GetEngine().GetLog(),
                      harness_.Clock()),
          games_(localGames_, harness_.GetEngine().GetMainThread()),
          analytics_(LocalAnalyticsOptions{}, harness_.GetEngine().GetMainThread(), harness_.GetEngine().GetLog()),
          social_(LocalSocialNetworkOptions{}, harness_.GetEngine().GetMainThread(), harness_.GetEngine().GetLog()),
          run_(harness_.GetEngine(), {.games = &games_, .analytics = &analytics_, .social = &social_}) {}
    ~MenuFixture() override { analytics_.WaitForChecks(); }

    // A configured page as the device is asked to open it.
    std::string Address(const std::string& link) { return GameLinks::Resolve(link, harness_.GetEngine().GetAssets()); }
    std::string Active() { return harness_.GetEngine().ActiveSceneName(); }
    bool Shown(const char* overlay) { return harness_.Get<CanvasGroup>(overlay)->alpha == 1; }
    bool ConsentShown() {
        const Vec2 at = harness_.Find("AgreeTermsPrivacy")->GetRectTransform()->anchoredPosition;
        return at.x == 0 && at.y == 0;
    }
    int CallsOf(ScriptedGameServices::Call call) {
        int count = 0;
        for (const auto made : games_.Calls()) count += made == call ? 1 : 0;
        return count;
    }
    // Signs the player in on the platform, as an earlier sign-in would have.
    void SignedIn() {
        localGames_.SignIn({});
        harness_.RunFrames(2);
    }

    LocalGameServices localGames_;
    ScriptedGameServices games_;
    LocalAnalytics analytics_;
    LocalSocialNetwork social_;
    TestServices run_;
};

}  // namespace ryn::test
