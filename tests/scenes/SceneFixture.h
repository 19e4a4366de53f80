// Test fixture every scene test stands on: the headless harness with an offscreen renderer, the
// store bound with the development configuration as the program's run binds it, the game's scenes
// registered through the real registration, and Init's start-up steps run once before the first
// scene a test loads (as `ryn --scene NAME` does).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/FileAssetSource.h"
#include "engine/HeadlessHarness.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "flow/StartupSteps.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneFrame.h"
#include "state/Config.h"
#include "state/GameLinks.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "state/StoreBinding.h"

namespace ryn::test {

class SceneFixture : public ::testing::Test {
public:
    static std::filesystem::path DevConfig() { return std::filesystem::path(RYN_ASSET_DIR) / "config.json"; }

protected:
    explicit SceneFixture(const HarnessOptions& options = {.temporaryDataFolder = true})
        : renderer_(540, 960, log_, assets_), harness_(options) {
        RynData::Reset();
        harness_.GetEngine().SetRenderer(&renderer_);
        Config config = Config::Load(DevConfig());
        binding_ = std::make_unique<StoreBinding>(harness_.Store(), config);
        RegisterGameScenes(harness_.GetEngine());
    }
    ~SceneFixture() override {
        harness_.GetEngine().Shutdown();  // the objects go while the store is still bound
        binding_.reset();
        RynData::Reset();
        GameLinks::Reset();
    }

    // Init's start-up steps without its title, once per fixture.
    void RunStartupSteps() {
        if (startedUp_) return;
        startedUp_ = true;
        StartupSteps::OnSceneCreated(harness_.GetEngine());
        StartupSteps::OnSceneStart(harness_.GetEngine());
    }
    // Marks the game as started before, so the first-launch values leave alone what a test sets.
    void StartedBefore() { SecurePlayerPrefs::SetInt(RynData::dataNumLaunching, 1); }

    // Loads a scene the way a development start does: start-up steps first.
    bool Load(const std::string& scene) {
        RunStartupSteps();
        return harness_.LoadScene(scene);
    }

    // The scene frame's back-key objects in the scene: every scene holds exactly one.
    int BackKeyObjects() {
        int count = 0;
        for (const GameObject* root : harness_.GetEngine().Roots()) {
            count += !root->IsDestroyed() && root->Name() == SceneFrame::kBackKeyName ? 1 : 0;
        }
        return count;
    }

    Log log_{[](LogLevel, std::string_view) {}};
    FileAssetSource assets_{RYN_ASSET_DIR};  // the renderer's fonts
    OffscreenRenderer renderer_;             // outlives the engine that draws with it
    HeadlessHarness harness_;
    std::unique_ptr<StoreBinding> binding_;
    bool startedUp_ = false;
};

}  // namespace ryn::test
