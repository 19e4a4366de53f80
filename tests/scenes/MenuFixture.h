// Test fixture for the start-up and menu scenes: the scene fixture plus the run's outside services
// as the program binds them (local game services behind the scriptable double, local analytics and
// social network, the cloud save bound to the engine), with touches on named objects.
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

namespace ryn::test {

class MenuFixture : public SceneFixture {
protected:
    MenuFixture()
        : localGames_(LocalGameServicesOptions{}, harness_.GetEngine().GetMainThread(), harness_.GetEngine().GetLog(),
                      harness_.Clock()),
          games_(localGames_, harness_.GetEngine().GetMainThread()),
          analytics_(LocalAnalyticsOptions{}, harness_.GetEngine().GetMainThread(), harness_.GetEngine().GetLog()),
          social_(LocalSocialNetworkOptions{}, harness_.GetEngine().GetMainThread(), harness_.GetEngine().GetLog()) {
        GameServices::Use(games_);
        Analytics::Use(analytics_);
        SocialNetwork::Use(social_);
        SavedGames::Instance().Bind(harness_.GetEngine());
    }
    ~MenuFixture() override {
        analytics_.WaitForChecks();
        SavedGames::Instance().Release(harness_.GetEngine());
        SocialNetwork::Release(social_);
        Analytics::Release(analytics_);
        GameServices::Release(games_);
    }

    // A configured page as the device is asked to open it.
    std::string Address(const std::string& link) {
        return GameLinks::Resolve(link, harness_.GetEngine().GetAssets().Root());
    }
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
};

}  // namespace ryn::test
