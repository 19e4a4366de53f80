// Drives an Engine without a window for tests: a virtual clock at 60 frames per second, a screen of
// 1080 x 1920 pixels unless told otherwise, an optional temporary data folder, and touches given in
// reference coordinates (origin bottom-left of the 1080 x 1920 layout, y up) or on a named object.
// The reference layout is centred on the scene's canvas (the root "Canvas", else the first root
// canvas), so on screens of another shape it maps as centred margins would place it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/FixedWallClock.h"

namespace ryn {

struct HarnessOptions {
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool temporaryDataFolder = false;    // a fresh folder, removed afterwards
    std::filesystem::path dataFolder{};  // or this folder (kept); empty and not temporary: in memory
    std::uint32_t seed = 1;
    std::filesystem::path assetRoot{};  // the assets are the files under it; empty: the build's asset folder
};

class HeadlessHarness final {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit HeadlessHarness(const HarnessOptions& options = {});
    ~HeadlessHarness();
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;

    Engine& GetEngine() { return *engine_; }
    KeyValueStore& Store() { return engine_->GetStore(); }
    SilentAudioDevice& Audio() { return audio_; }
    HeadlessDevice& Device() { return device_; }
    FixedWallClock& Clock() { return clock_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // From now on the assets are the files under `root` (a test's own levels and tables).
    void UseAssetFolder(const std::filesystem::path& root);

    // Requests the scene and runs frames until it is the active one (built, Awake done; Start runs in
    // the next frame, as after any load); false if it never loads.
    bool LoadScene(const std::string& name);
    void RunFrames(int frames);
    // Runs as many frames as it takes for `seconds` of virtual time to pass.
    void Advance(double seconds);

    // Touches at reference coordinates; each runs one frame so the event is delivered.
    void Press(Vec2 reference);
    void DragTo(Vec2 reference, int steps = 4);  // moves in `steps` frames
    void Release();
    void Tap(Vec2 reference);  // press, one frame, release
    // The same on the centre of a named active object; false (and nothing sent) when it is missing.
    bool Press(std::string_view objectName);
    bool DragTo(std::string_view objectName, int steps = 4);
    bool Tap(std::string_view objectName);
    void PressBack();
    void SetFocus(bool hasFocus);

    GameObject* Find(std::string_view name) const { return engine_->Find(name); }
    template <class T>
    T* Get(std::string_view objectName) const;

    // Conversions between reference coordinates, the world and the screen.
    Vec2 ReferenceToScreen(Vec2 reference) const;
    Vec2 ScreenToReference(Vec2 screen) const;
    Vec2 ReferencePointOf(const GameObject& object) const;

    // Every log line written so far.
    const std::vector<std::string>& LogLines() const { return logLines_; }
    bool Logged(std::string_view fragment) const;

private:
    Vec2 ReferenceToWorld(Vec2 reference) const;
    Vec2 WorldToReference(Vec2 world) const;

    std::filesystem::path dataFolder_;
    bool ownsDataFolder_ = false;
    std::vector<std::string> logLines_;
    SilentAudioDevice audio_{true};  // audible, so scene tests hear what a player would
    HeadlessDevice device_;
    FixedWallClock clock_;
    Vec2 pointer_;
    std::unique_ptr<Engine> engine_;
};

template <class T>
T* HeadlessHarness::Get(std::string_view objectName) const {
    GameObject* object = Find(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace ryn
