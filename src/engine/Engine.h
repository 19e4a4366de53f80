// The engine: owns the scene objects, scenes, frame clock, sequences, tweens, event system, camera,
// preference store, assets, log, wall clock, random source and main-thread queue, and holds the
// injected renderer, audio, device and the run's services. No singleton: components reach it
// through their GameObject.
//
// One Tick(dt): main-thread queue, input events, Start of new components, Update, sequences, tweens,
// destroy requests, scene load request, layout; the backend then calls BuildDrawList and renders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/AudioDevice.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/DrawList.h"
#include "engine/EngineConfig.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/MessageTarget.h"
#include "engine/Physics2D.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/RunServices.h"
#include "engine/SceneGraph.h"
#include "engine/SceneRegistry.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "engine/SystemWallClock.h"
#include "engine/Time.h"
#include "engine/TweenRunner.h"
#include "engine/WallClock.h"

namespace ryn {

class Engine final {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();  // Shutdown()
    // Destroys every object (OnDestroy runs), stops sequences and tweens and flushes the store; the
    // engine's services stay usable. A run calls it while what the objects lean on is still there.
    void Shutdown();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- Frame loop (the backend) ----
    void Tick(double dt);
    void SetTimeScale(double scale);
    const Time& GetTime() const { return time_; }

    void InjectPointerDown(Vec2 screen);  // screen pixels, origin top-left, y down
    void InjectPointerMove(Vec2 screen);
    void InjectPointerUp(Vec2 screen);
    void InjectBackKey();
    void InjectFocus(bool hasFocus);
    // A file dropped on the window goes to this handler, on the main thread; none: it is ignored.
    std::function<void(const std::filesystem::path&)> fileDropHandler;
    void InjectFileDrop(const std::filesystem::path& file);
    // Typed text goes to this handler while one is set ("\b" for backspace, "\n" for enter).
    std::function<void(std::string_view)> textInputHandler;
    void InjectText(std::string_view text);

    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return camera_.PixelWidth(); }
    int ScreenHeight() const { return camera_.PixelHeight(); }
    // Everything active, in hierarchy order, in world units.
    void BuildDrawList(DrawList& list);
    // Saved at the end of this frame through the renderer; false at once (and logged) without one.
    // A relative path lands in the data folder.
    bool CaptureScreenshot(const std::filesystem::path& path);

    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* GetRenderer() const { return renderer_; }
    void SetAudioDevice(AudioDevice* audio) { audio_ = audio ? audio : &silentAudio_; }
    AudioDevice& GetAudio() const { return *audio_; }
    void SetDevice(Device* device) { device_ = device ? device : &headlessDevice_; }
    Device& GetDevice() const { return *device_; }
    void SetWallClock(const WallClock* clock) { clock_ = clock ? clock : &systemClock_; }
    const WallClock& GetWallClock() const { return *clock_; }
    // The services the run made for the game, held for as long as the run keeps them; null for none.
    void SetServices(const RunServices* services) { services_ = services; }
    const RunServices* Services() const { return services_; }

    // Settings the backend honours.
    int targetFrameRate = 60;
    bool keepScreenOn = false;
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // ---- Objects ----
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject& CreateUIObject(std::string name, GameObject* parent = nullptr);  // with a RectTransform
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    // Deferred to the frame's destroy step; null is ignored.
    void Destroy(GameObject* object);
    void DontDestroyOnLoad(GameObject& object);
    GameObject* FindById(ObjectId id) const { return graph_.ById(id); }
    // Active objects only.
    GameObject* Find(std::string_view name) const { return graph_.Find(name); }
    GameObject* FindWithTag(std::string_view tag) const { return graph_.FindWithTag(tag); }
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const { return graph_.FindAllWithTag(tag); }
    template <class T>
    T* FindObjectOfType() const;
    const std::vector<GameObject*>& Roots() const { return graph_.Roots(); }
    std::size_t ObjectCount() const { return graph_.ObjectCount(); }
    // Nothing happens for a null, destroyed or inactive target or a message nobody handles.
    void SendMessage(GameObject* target, std::string_view message);
    void SendMessage(ObjectRef target, std::string_view message) { SendMessage(target.Get(), message); }
    void SendMessage(const MessageTarget& target) { SendMessage(target.object, target.message); }

    // ---- Scenes and prefabs ----
    void RegisterScene(std::string name, SceneBuilder builder);
    // Applied at the end of the frame; an unknown name is logged and the current scene stays.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);  // by registration order
    const std::string& ActiveSceneName() const { return scenes_.Active(); }
    bool HasScene(const std::string& name) const { return scenes_.Has(name); }
    std::vector<std::string> RegisteredScenes() const { return scenes_.Names(); }
    void RegisterPrefab(std::string path, Prefab prefab);
    const Prefab* LoadPrefab(const std::string& path) const;

    // ---- Sequences and tweens ----
    SequenceId StartSequence(Component& owner, Sequence sequence);
    SequenceId StartSequence(GameObject& owner, Sequence sequence);
    void StopAllSequences(const GameObject& owner) { sequences_.StopAll(owner); }
    void StopAllSequences(const Component& owner) { sequences_.StopAll(owner); }
    SequenceRunner& GetSequences() { return sequences_; }
    TweenRunner& GetTweens() { return tweens_; }

    // ---- Services ----
    Camera& GetCamera() { return camera_; }
    EventSystem& GetEvents() { return events_; }
    const Input& GetInput() const { return input_; }
    Physics2D& GetPhysics() { return physics_; }
    KeyValueStore& GetStore() { return *store_; }
    Assets& GetAssets() { return assets_; }
    const Log& GetLog() const { return log_; }
    Log& GetLog() { return log_; }
    Random& GetRandom() { return random_; }
    MainThreadQueue& GetMainThread() { return mainThread_; }
    Localization& GetLocalization() { return localization_; }
    const std::filesystem::path& DataFolder() const { return config_.dataFolder; }

    // Engine side, used by GameObject and components.
    SceneGraph& Graph() { return graph_; }

private:
    struct InputEvent {
        enum class Kind { Down, Move, Up, Back, Focus } kind;
        Vec2 position;
        bool focus = false;
    };

    void AdvanceClock(double dt);
    void ProcessInput();
    void Request(const std::string& sceneName);
    void ApplySceneLoad();
    void TakeScreenshots();
    void Emit(const GameObject& object, DrawList& list, float alpha) const;

    EngineConfig config_;
    Log log_;
    Time time_;
    SystemWallClock systemClock_;
    const WallClock* clock_ = &systemClock_;
    SilentAudioDevice silentAudio_;
    AudioDevice* audio_ = &silentAudio_;
    HeadlessDevice headlessDevice_;
    Device* device_ = &headlessDevice_;
    Renderer* renderer_ = nullptr;
    const RunServices* services_ = nullptr;
    Random random_;
    MainThreadQueue mainThread_;
    Assets assets_;
    Localization localization_;
    std::unique_ptr<KeyValueStore> store_;
    Camera camera_;
    Input input_;
    Physics2D physics_;
    SequenceRunner sequences_;
    TweenRunner tweens_;
    SceneRegistry scenes_;
    std::map<std::string, Prefab> prefabs_;
    std::vector<InputEvent> inputQueue_;
    std::vector<std::filesystem::path> screenshots_;
    bool quitRequested_ = false;
    // Declared last: destroying the objects may still use every service above.
    EventSystem events_;
    SceneGraph graph_;
};

template <class T>
T* Engine::FindObjectOfType() const {
    T* found = nullptr;
    graph_.ForEach(
        [&found](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
        },
        false);
    return found;
}

}  // namespace ryn
