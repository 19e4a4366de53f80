// The play scene with the scripted ad provider behind the run's advertising service.
#pragma once

#include <memory>

#include "PlayFixture.h"
#include "platform/AdService.h"
#include "platform/ScriptedAdProvider.h"
#include "support/StoredBalance.h"
#include "support/TestServices.h"

namespace ryn::test {

// Lets play-scene tests get a rewarded video loaded by moving the harness's time past the scripted
// provider's loading time.
class AdsPlayFixture : public PlayFixture {
protected:
    AdsPlayFixture()
        : provider_(std::make_shared<ScriptedAdProvider>(harness_.GetEngine())),
          ads_(std::make_unique<AdService>(provider_)),
          run_(harness_.GetEngine(), {.ads = ads_.get()}) {
        CopyLevel(1, 1);
        BindStore();
    }

    void SetCoins(int coins) { SetStoredBalance(coins); }
    AdService::Kept& Kept() { return ads_->KeptAds(); }
    int Coins() const { return SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0); }
    // Waits for the scene's first video request to fill.
    void PlayWithVideo(int world = 1, int level = 1) {
        Play(world, level);
        // The extra tenth of a second puts the time clearly past the end of loading, not right on
        // it.
        harness_.Advance(provider_->loadSeconds + 0.1);
        ASSERT_TRUE(ads_->RewardedVideo().IsLoaded());
    }
    bool PanelShown(const char* name) const {
        const Vec2 p = harness_.Find(name)->GetRectTransform()->anchoredPosition;
        return p.x == 0 && p.y == 0;
    }

    // The order of these members matters: ads_ is built from provider_ and run_ is given ads_, so
    // each must exist before the next and be destroyed after it.
    std::shared_ptr<ScriptedAdProvider> provider_;
    std::unique_ptr<AdService> ads_;
    TestServices run_;
};

}  // namespace ryn::test
