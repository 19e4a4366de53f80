// Init's start-up steps: screen margins in 32-bit floats, first-launch values written once, the
// launch counter, the settings mirrored in RynData, and the store binding that ends with its run.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneFixture.h"
#include "engine/FileAssetSource.h"
#include "flow/StartupSteps.h"
#include "state/ScreenMargins.h"
#include "support/MemoryAssets.h"

namespace ryn {
namespace {

// Exercises the start-up code at three levels: the margin arithmetic alone, the two start-up steps
// run against a harness engine, and the binding that connects SecurePlayerPrefs to a store for as
// long as it lives. RynData and SecurePlayerPrefs are shared static state, so the tests reset or
// release them around their checks. Settings go into the store first and are looked for in RynData
// after a start.
TEST(ScreenMarginsTest, CentreTheReferenceLayout) {
    struct Case {
        const char* name;
        int width, height, widthMargin, heightMargin;
    };
    // The screen is scaled to the 1080 by 1920 layout and half of what is left over becomes the
    // margin. For 720x1600 the scale is 1.5, the height becomes 2400, and (2400 - 1920) / 2 = 240.
    // For 1536x2048 exact arithmetic would give (1440 - 1080) / 2 = 180; the expected 179 pins the
    // float result, cut down to a whole number.
    const Case cases[] = {
        {"exactly 9:16", 1080, 1920, 0, 0}, {"9:16 small", 540, 960, 0, 0},
        {"taller 1:2", 1080, 2160, 0, 120}, {"taller, scaled by the width", 720, 1600, 0, 240},
        {"wider", 1200, 1920, 60, 0},       {"wider, float quotient just under 180", 1536, 2048, 179, 0},
    };
    for (const Case& c : cases) {
        // Needed for every case, because Apply leaves the margin it does not compute as it was,
        // and the last case's value would show through.
        RynData::Reset();
        ScreenMargins::Apply(c.width, c.height);
        EXPECT_EQ(RynData::Width_Margin, c.widthMargin) << c.name;
        EXPECT_EQ(RynData::Height_Margin, c.heightMargin) << c.name;
    }
    RynData::Reset();
}

TEST(ScreenMarginsTest, TheOtherMarginKeepsItsValue) {
    RynData::Reset();
    RynData::Height_Margin = 77;
    // 1440x1920 is wider than the layout, so only the width margin is due; the 77 shows that the
    // height margin is not even set to zero.
    ScreenMargins::Apply(1440, 1920);
    EXPECT_EQ(RynData::Height_Margin, 77);
    RynData::Reset();
}

class StartupStepsTest : public test::SceneFixture {
protected:
    // Runs both steps in the order a scene load does, creation before start; calling it again
    // stands for another launch within one test.
    void Start() {
        StartupSteps::OnSceneCreated(harness_.GetEngine());
        StartupSteps::OnSceneStart(harness_.GetEngine());
    }
};

TEST_F(StartupStepsTest, FirstLaunchValuesAreWrittenOnceAndEveryStartIsCounted) {
    Start();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data0", 0), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 15);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data61", 0), 140);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("dataLaunchDay", 0), harness_.Clock().Now().dayOfYear);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("dataLanguageSet", 0), 1);
    // The fallback here is 1, so the check holds when the key was never written, unlike the lines
    // above, whose fallback 0 would fail them.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("InitialLoad", 1), 1) << "not a first-launch key";
    // Differs from the first-launch 15, so a second write of the defaults would show.
    SecurePlayerPrefs::SetInt("data3", 7);
    Start();  // "Init" loaded again
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data0", 0), 2);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 7) << "no first-launch value is rewritten";
    EXPECT_EQ(harness_.GetEngine().targetFrameRate, 60);
    EXPECT_TRUE(harness_.GetEngine().keepScreenOn);
}

TEST_F(StartupStepsTest, SettingsAreMirroredInTheSharedState) {
    struct Case {
        int theme, colorBlind, autoReset;
        THEME expectedTheme;
    };
    // Theme 1 gives WHITE, while both 2 and 5 give BLACK, so the mapping does not depend on the
    // number being exactly 2.
    for (const Case& c : {Case{1, 0, 1, THEME::WHITE}, Case{2, 1, 0, THEME::BLACK}, Case{5, 0, 0, THEME::BLACK}}) {
        // Without the reset the third case would fail: a start does not turn isColorBlind off, and
        // the second case has turned it on.
        RynData::Reset();
        StartedBefore();
        SecurePlayerPrefs::SetInt("data41", c.theme);
        SecurePlayerPrefs::SetInt("data7", c.colorBlind);
        SecurePlayerPrefs::SetInt("data08", c.autoReset);
        Start();
        EXPECT_EQ(RynData::Theme, c.expectedTheme) << "data41 = " << c.theme;
        EXPECT_EQ(RynData::isColorBlind, c.colorBlind == 1);
        EXPECT_EQ(RynData::isAutoReset, c.autoReset == 1);
    }
}

TEST_F(StartupStepsTest, StartingNeverTurnsAPlaySettingOff) {
    StartedBefore();
    // Set only in the shared state, not under data7, so a start that copied a missing setting as
    // false would be caught.
    RynData::isColorBlind = true;
    Start();
    EXPECT_TRUE(RynData::isColorBlind) << "only the settings panel turns it off";
}

TEST(StoreBindingTest, TheBindingEndsBeforeItsStoreGoes) {
    HeadlessHarness harness;
    {
        Config config = Config::Load(test::SceneFixture::DevConfig());
        // Declared after the config and inside the block, so it ends first, while the harness and
        // its store are still there.
        const StoreBinding binding(harness.Store(), config);
        SecurePlayerPrefs::SetInt("data3", 9);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 9);
        EXPECT_FALSE(RynData::AppID.empty()) << "service identifiers taken from the configuration";
        const Assets installed(std::make_shared<FileAssetSource>("/game/assets"));
        EXPECT_EQ(GameLinks::Resolve(GameLinks::TermsOfService, installed), "file:///game/assets/pages/terms.html")
            << "a page shipped in the asset folder";
        EXPECT_EQ(GameLinks::Resolve(GameLinks::StorePage, installed), GameLinks::StorePage)
            << "a full address is kept";
        // A source with no local files (a phone package's archive) opens no page of its own.
        harness.GetEngine().GetAssets().SetSource(std::make_shared<MemoryAssets>(MemoryAssets::Files{}));
        GameLinks::Open(harness.GetEngine(), GameLinks::TermsOfService);
        GameLinks::Open(harness.GetEngine(), GameLinks::StorePage);
        // Two addresses were opened but one is expected: the terms page has no local file under
        // the new source, so it is logged instead of reaching the device.
        EXPECT_EQ(harness.Device().openedUrls, std::vector<std::string>{GameLinks::StorePage});
        EXPECT_TRUE(harness.Logged("the page pages/terms.html is in no file this machine can open"));
    }
    EXPECT_THROW(SecurePlayerPrefs::GetInt("data3", 0), std::logic_error) << "never a read of a gone store";
}

TEST(StoreBindingTest, OnlyTheDerivedKeysOutliveTheBindingsStart) {
    HeadlessHarness harness;
    Config config = Config::Load(test::SceneFixture::DevConfig());
    // A copy, made before the binding empties the secrets in the config; the later reopening of
    // the store depends on it.
    const StoreSecrets configured = config.Secrets();
    {
        const StoreBinding binding(harness.Store(), config);
        EXPECT_TRUE(config.Secrets().passPhraseA.empty());
        EXPECT_TRUE(config.Secrets().passPhraseB.empty());
        EXPECT_EQ(config.Secrets().salt, (std::array<std::uint8_t, 8>{}));
        // The phrases must go from the parsed values too, not just from the secrets object, or
        // they would stay in memory through the config.
        EXPECT_FALSE(config.Values().contains("secureStore"));
        SecurePlayerPrefs::SetInt("data3", 9);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 9) << "the keys were derived before the phrases went";
    }
    // Connects the store without a binding. Reading back the 9 written under the first binding
    // proves that both ways derive the same keys.
    SecurePlayerPrefs::Use(harness.Store(), configured);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 9) << "the same keys as the configured secrets give";
    EXPECT_THROW(StoreBinding(harness.Store(), config), std::logic_error) << "no keys from taken secrets";
    // No binding object does this here, so the store is let go by hand before the harness that
    // owns it is destroyed.
    SecurePlayerPrefs::Release(harness.Store());
}

}  // namespace
}  // namespace ryn
