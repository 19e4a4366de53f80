// Test fixture: a small play scene with the board containers, templates, signs, MapData, ColorSet,
// Loader and GameController wired as the game's scene wires them, played in the headless harness on
// level files written to a temporary asset folder.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/LayerMask.h"
#include "engine/LineRenderer.h"
#include "engine/Text.h"
#include "linepuzzle/ColorSet.h"
#include "linepuzzle/GameController.h"
#include "linepuzzle/Loader.h"
#include "linepuzzle/MapData.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn::test {

inline GameObject& Layer(Engine& e, const char* name, GameObject& parent) {
    GameObject& o = e.CreateUIObject(name, &parent);
    o.GetRectTransform()->FillParent();
    return o;
}

inline GameObject& Sign(Engine& e, const char* name, GameObject& parent) {
    GameObject& o = e.CreateUIObject(name, &parent);
    o.AddComponent<Image>().raycastTarget = false;
    return o;
}

// The game attaches the Loader first; `controllerFirst` attaches the GameController first, whose
// timed steps then run before the Loader's: nothing may depend on that order.
inline void BuildPlayBoardIn(Engine& e, bool controllerFirst) {
    GameObject& canvas = e.CreateUIObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& edges = Layer(e, "Edges", canvas);
    GameObject& arrows = Layer(e, "Arrows", canvas);
    GameObject& nodes = Layer(e, "Nodes", canvas);
    GameObject& strokes = Layer(e, "Strokes", canvas);
    GameObject& green = Sign(e, "GreenArrow", canvas);
    GameObject& o = Sign(e, "MagentaO", canvas);
    GameObject& x = Sign(e, "MagentaX", canvas);
    GameObject& counter = e.CreateUIObject("PurpleCounter", &canvas);
    counter.AddComponent<Text>().raycastTarget = false;
    GameObject& failed = e.CreateUIObject("LoadFailed", &canvas);
    failed.AddComponent<Text>();
    failed.SetActive(false);

    e.CreateObject("Colors").AddComponent<ColorSet>();
    e.CreateObject("Map").AddComponent<MapData>();
    GameObject& controller = e.CreateObject("GameController");
    GameController* early = controllerFirst ? &controller.AddComponent<GameController>() : nullptr;
    Loader& loader = controller.AddComponent<Loader>();
    loader.nodeContainer = &nodes;
    loader.arrowContainer = &arrows;
    loader.edgeContainer = &edges;
    loader.nodeTemplate = [](GameObject& node) {
        node.AddComponent<Image>().shape = ShapeKind::Circle;
        RectTransform& rect = *node.GetRectTransform();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.sizeDelta = {90, 90};
        node.SetLayer(LayerMask::Node);
        node.AddComponent<CircleCollider2D>().radius = 45;
    };
    loader.edgeTemplate = [](GameObject& line) { line.AddComponent<LineRenderer>().SetWidths(0.08f); };
    loader.lockedPurpleTemplate = [](GameObject& line) {
        auto& renderer = line.AddComponent<LineRenderer>();
        renderer.material = LineMaterial::Dotted;
        renderer.SetWidths(1);
    };
    loader.arrowTemplate = [](GameObject& arrow) {
        Image& image = arrow.AddComponent<Image>();
        image.shape = ShapeKind::Triangle;
        image.raycastTarget = false;
    };
    loader.greenArrow = &green;
    loader.nodePurpleCounter = &counter;
    loader.magentaO = &o;
    loader.magentaX = &x;
    loader.loadFailedText = &failed;

    GameController& gc = early ? *early : controller.AddComponent<GameController>();
    gc.strokeContainer = &strokes;
    gc.segmentTemplate = [](GameObject& line) { line.AddComponent<LineRenderer>().SetWidths(0.12f); };
    gc.greenArrow = &green;
    gc.nodePurpleCounter = &counter;
    gc.magentaO = &o;
    gc.magentaX = &x;
    gc.current_selected = &Sign(e, "CurrentSelected", canvas);
}

inline void BuildPlayBoard(Engine& e) { BuildPlayBoardIn(e, false); }

// Each test gets its own harness, asset folder and fresh shared state.
class PlayBoard : public testing::Test {
protected:
    PlayBoard() {
        RynData::Reset();
        assets_ = std::filesystem::temp_directory_path() / ("ryn-linepuzzle-" + std::to_string(::getpid()) + "-" +
                                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(assets_ / "Levels" / "1");
        // The shipped string tables, so the texts read as the player reads them.
        std::filesystem::copy(std::filesystem::path(RYN_ASSET_DIR) / "i18n", assets_ / "i18n",
                              std::filesystem::copy_options::recursive);
        HarnessOptions options;
        options.assetRoot = assets_;
        harness_ = std::make_unique<HeadlessHarness>(options);
        harness_->GetEngine().RegisterScene("Play", BuildPlayBoard);
        harness_->GetEngine().RegisterScene("PlayControllerFirst", [](Engine& e) { BuildPlayBoardIn(e, true); });
        // Level play reads held hints and solutions, so every test binds the store it plays on.
        SecurePlayerPrefs::Use(harness_->Store(),
                               StoreSecrets{SecretText(32, 'a'), SecretText(32, 'b'), {1, 2, 3, 4, 5, 6, 7, 8}});
    }
    ~PlayBoard() override {
        harness_.reset();
        std::filesystem::remove_all(assets_);
        RynData::Reset();
    }

    void WriteLevel(int level, const std::string& xml) {
        std::ofstream(assets_ / "Levels" / "1" / (std::to_string(level) + ".xml")) << xml;
    }
    // Loads world 1, level `level` and waits until the board is drawn and touch is on.
    void Play(int level, double seconds = 1.0, const char* scene = "Play") {
        RynData::World = 1;
        RynData::Level = level;
        ASSERT_TRUE(harness_->LoadScene(scene));
        harness_->Advance(seconds);
    }

    HeadlessHarness& H() { return *harness_; }
    const std::filesystem::path& AssetFolder() const { return assets_; }
    GameObject* Find(const std::string& name) { return harness_->Find(name); }
    GameController& Controller() { return *Find("GameController")->GetComponent<GameController>(); }
    GameObject& Container(const char* name) { return *Find(name); }
    // Starts level play's rule copy (level play does this at 0.5 s) and a stroke at `start`.
    void StartStroke(int start) {
        Controller().BeginLevel();
        ASSERT_TRUE(Controller().BeginStroke(start));
    }

private:
    std::filesystem::path assets_;
    std::unique_ptr<HeadlessHarness> harness_;
};

inline void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Angles compared modulo a full turn.
inline float Turn(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

}  // namespace ryn::test
