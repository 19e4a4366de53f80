// Where the program starts: the title on a plain start; any scene named by --scene, --play or --zel
// after Init's start-up steps (without the title); a name or level the game lacks logged and the
// plain start taken instead.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "engine/HeadlessHarness.h"
#include "state/Config.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"
#include "state/StoreBinding.h"

namespace ryn {
namespace {

TEST(StartSceneTest, EveryStartButTheTitleRunsTheStartUpStepsFirst) {
    struct Case {
        const char* name;
        const char* sceneOption;  // --scene
        int world, level;         // --play W-L; 0: not given
        int zel;                  // --zel N; -1: not given
        const char* scene;
        int launches;        // "data0" after the choice: 1 when the start-up steps ran
        const char* logged;  // a line the choice must log, or null
    };
    const Case cases[] = {
        {"plain start", "", 0, 0, -1, SceneNames::Init, 0, nullptr},
        {"--scene Init", "Init", 0, 0, -1, SceneNames::Init, 0, nullptr},
        {"--scene Main", "Main", 0, 0, -1, SceneNames::Main, 1, nullptr},
        {"--scene of no scene", "Nowhere", 0, 0, -1, SceneNames::Init, 0, "no scene named 'Nowhere'"},
        {"--play 6-100", "", 6, 100, -1, SceneNames::Play, 1, nullptr},
        {"--play past the last level", "", 6, 101, -1, SceneNames::Init, 0, "there is no level 6-101"},
        {"--zel 0", "", 0, 0, 0, SceneNames::Zel_Select, 1, nullptr},
    };
    const std::filesystem::path configFile = std::filesystem::path(RYN_ASSET_DIR) / "config.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RynData::Reset();
        HeadlessHarness harness;
        Config config = Config::Load(configFile);
        const StoreBinding binding(harness.Store(), config);
        RegisterScenes(harness.GetEngine());
        CommandLine options;
        options.scene = c.sceneOption;
        options.world = c.world;
        options.level = c.level;
        options.zel = c.zel;
        EXPECT_EQ(StartScene(options, harness.GetEngine(), harness.GetEngine().GetLog()), c.scene);
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumLaunching, 0), c.launches);
        if (c.logged) {
            EXPECT_TRUE(harness.Logged(c.logged));
        }
        if (c.world > 0 && c.launches == 1) {
            EXPECT_EQ(RynData::World, c.world);
            EXPECT_EQ(RynData::Level, c.level);
        }
        harness.GetEngine().Shutdown();
    }
    RynData::Reset();
}

TEST(StartSceneTest, TheHelpNamesEveryScene) {
    const std::string usage = CommandLine::Usage();
    for (const char* scene : SceneNames::All) EXPECT_NE(usage.find(scene), std::string::npos) << scene;
}

}  // namespace
}  // namespace ryn
