// What the play scenes' frame benchmarks stand on: the game's scenes on a headless engine drawn by
// the software renderer at 1080 x 1920, the shipped configuration bound and the start-up steps run,
// as the desktop loop has them. Draw() is one frame: the draw list, then the rendering.
#pragma once

#include <filesystem>
#include <optional>

#include "blockrules/ZelData.h"
#include "engine/Engine.h"
#include "engine/FileAssetSource.h"
#include "engine/HeadlessHarness.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "flow/StartupSteps.h"
#include "scenes/GameScenes.h"
#include "state/Config.h"
#include "state/RynData.h"
#include "state/StoreBinding.h"

namespace ryn {

class SceneFrameRig final {
public:
    SceneFrameRig() {
        harness_.GetEngine().SetRenderer(&renderer_);
        binding_.emplace(harness_.Store(), config_);
        RegisterGameScenes(harness_.GetEngine());
        StartupSteps::OnSceneCreated(harness_.GetEngine());
        StartupSteps::OnSceneStart(harness_.GetEngine());
    }
    ~SceneFrameRig() {
        harness_.GetEngine().Shutdown();  // the objects go while the store is still bound
        RynData::Reset();
        ZelData::Reset();
    }
    SceneFrameRig(const SceneFrameRig&) = delete;
    SceneFrameRig& operator=(const SceneFrameRig&) = delete;

    void Draw() {
        frame_.Clear();
        harness_.GetEngine().BuildDrawList(frame_);
        renderer_.Present(frame_);
    }
    HeadlessHarness& Harness() { return harness_; }
    const DrawList& LastFrame() const { return frame_; }

private:
    Config config_ = Config::Load(std::filesystem::path(RYN_ASSET_DIR) / "config.json");
    Log quiet_{[](LogLevel, std::string_view) {}};
    FileAssetSource assets_{RYN_ASSET_DIR};
    OffscreenRenderer renderer_{1080, 1920, quiet_, assets_};
    HeadlessHarness harness_;
    std::optional<StoreBinding> binding_;
    DrawList frame_;
};

}  // namespace ryn
