// Test fixture: the play scene on the shared scene fixture, level files written into the harness's
// own asset folder, and touches on nodes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "SceneFixture.h"
#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Text.h"
#include "linepuzzle/GameController.h"
#include "linepuzzle/MapData.h"
#include "settings/AudioManager.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn::test {

class PlayFixture : public SceneFixture {
protected:
    // Past the start sequence: board drawn at 0.5 s, touch on at 0.9 s, bought help shown at 1.0 s.
    static constexpr double kStarted = 1.05;

    // Levels come from the data folder, beside a copy of the shipped string tables.
    PlayFixture() {
        std::filesystem::copy(
            std::filesystem::path(RYN_ASSET_DIR) / "i18n", harness_.DataFolder() / "i18n",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        harness_.UseAssetFolder(harness_.DataFolder());
    }

    void WriteLevel(int world, int level, const std::string& xml) {
        const auto folder = harness_.DataFolder() / "Levels" / std::to_string(world);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (std::to_string(level) + ".xml")) << xml;
    }
    void CopyLevel(int world, int level) {
        const std::string name = "Levels/" + std::to_string(world) + "/" + std::to_string(level) + ".xml";
        std::ifstream in(std::filesystem::path(RYN_TEST_DATA_DIR) / name);
        WriteLevel(world, level, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // For preferences a test sets before the scene starts: the game counts as started before, so the
    // first-launch values do not overwrite them.
    void BindStore() { StartedBefore(); }

    void Play(int world, int level, double seconds = kStarted) {
        RynData::World = world;
        RynData::Level = level;
        ASSERT_TRUE(Load(SceneNames::Play));
        harness_.Advance(seconds);
        ASSERT_FALSE(harness_.Logged("could not be loaded")) << "the level file of " << world << "-" << level;
    }

    GameController& Game() { return *harness_.GetEngine().FindObjectOfType<GameController>(); }
    const StrokeState& Stroke() { return Game().Rules()->State(); }
    GameObject& Node(int n) const { return *MapData::instance->NodeObject(n); }
    Vec2 NodePoint(int n) const { return harness_.ReferencePointOf(Node(n)); }

    void PressNode(int n) { harness_.Press(NodePoint(n)); }
    void DragToNode(int n) { harness_.DragTo(NodePoint(n), 6); }
    void Release() { harness_.Release(); }
    // One stroke through the nodes, lifted at the end.
    void Draw(std::initializer_list<int> nodes) {
        auto it = nodes.begin();
        PressNode(*it);
        for (++it; it != nodes.end(); ++it) DragToNode(*it);
        Release();
    }

    std::size_t Segments() const {
        std::size_t count = 0;
        for (const GameObject* s : harness_.Find("Strokes")->Children()) count += s->IsDestroyed() ? 0 : 1;
        return count;
    }
    std::string TextOf(const char* name) const { return harness_.Get<Text>(name)->GetText(); }
    Vec3 PositionOf(const char* name) const { return harness_.Find(name)->GetTransform().Position(); }
    bool OnNode(const char* name, int n) const {
        const Vec3 p = PositionOf(name), q = Node(n).GetTransform().Position();
        return std::abs(p.x - q.x) < 1e-3f && std::abs(p.y - q.y) < 1e-3f;
    }
    bool Parked(const char* name) const { return PositionOf(name).x < -5; }
    int PianoNotes() {
        int notes = 0;
        for (const auto& shot : harness_.Audio().shots) {
            for (const ClipId note : AudioManager::instance->piano) notes += shot.clip == note ? 1 : 0;
        }
        return notes;
    }
};

}  // namespace ryn::test
