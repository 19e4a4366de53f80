// The engine's frame step, input dispatch, draw-list walk, screenshots and object/scene requests.
#include "engine/Engine.h"

#include <algorithm>
#include <system_error>

#include "engine/CanvasGroup.h"
#include "engine/Drawable.h"
#include "engine/FileAssetSource.h"

namespace ryn {

namespace {

// A stalled frame (debugger, dragged window) must not fling every tween to its end.
constexpr double kMaxFrameStep = 1.0 / 3.0;

// An empty path tells the store it has no file behind it. With folder "data" and the default name
// the result is "data/preferences.json".
std::filesystem::path StoreFile(const EngineConfig& config) {
    if (config.dataFolder.empty()) return {};
    return config.dataFolder / config.storeFileName;
}

std::shared_ptr<const AssetSource> AssetSourceFor(const EngineConfig& config) {
    if (config.assets) return config.assets;
    return std::make_shared<FileAssetSource>(RYN_ASSET_DIR);
}

}  // namespace

// Members are built in the order the header declares them, not as listed here. config_ must stay
// first, because the log, seed and asset source are read from it, and events_ and graph_ come last
// because they receive an engine still under construction.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      log_(config_.logSink ? Log(config_.logSink) : Log()),
      random_(config_.seed),
      assets_(AssetSourceFor(config_), &log_),
      sequences_(time_, log_),
      tweens_(time_),
      events_(*this),
      graph_(*this) {
    if (!config_.dataFolder.empty()) {
        // The error_code overload reports a failure instead of throwing, so an unusable folder
        // costs a warning and not the whole start.
        std::error_code ec;
        std::filesystem::create_directories(config_.dataFolder, ec);
        if (ec) log_.Warning("data folder cannot be created (" + ec.message() + "); preferences stay in memory");
    }
    store_ = std::make_unique<KeyValueStore>(StoreFile(config_), &log_);
    // The device is looked up inside the lambda, so each call asks the one SetDevice installed
    // last; a captured pointer would stay on the headless device. The store must already exist
    // here, since its raw pointer is handed over.
    localization_.Bind({&assets_, store_.get(), [this] { return device_->SystemLanguage(); }, &log_});
    camera_.SetScreenSize(config_.screenWidth, config_.screenHeight);
}

Engine::~Engine() { Shutdown(); }

// Objects go first, while sequences, tweens and the store still work for their OnDestroy. The
// flush is last so that preferences written during teardown are saved. The destructor calls this
// again after an explicit call, so every step must tolerate a second run.
void Engine::Shutdown() {
    graph_.DestroyAll();
    sequences_.StopEverything();
    tweens_.KillEverything();
    store_->Flush();
}

// ---- Frame loop ----

void Engine::Tick(double dt) {
    AdvanceClock(dt);
    mainThread_.RunPending();
    ProcessInput();
    graph_.RunStarts();
    graph_.RunUpdates();
    sequences_.Step();
    tweens_.Step();
    // Destroy requests made by the steps above wait until here, so an object does not vanish in
    // the middle of an update, sequence or tween.
    graph_.RunDestroys();
    ApplySceneLoad();
    graph_.RunLayout();
    // Unscaled time keeps the store's timing going while the game is paused with a time scale of
    // 0.
    store_->Tick(time_.unscaledTime);
    // Taken last, so the picture shows the frame's final state, including a scene loaded in it.
    TakeScreenshots();
}

void Engine::AdvanceClock(double dt) {
    // A negative dt counts as 0, so the clock cannot run backwards. A dt of 2 s becomes 1/3 s, and
    // at time scale 0.5 the scaled delta is then 1/6 s.
    const double step = std::clamp(dt, 0.0, kMaxFrameStep);
    ++time_.frameCount;
    time_.unscaledDeltaTime = step;
    time_.unscaledTime += step;
    time_.deltaTime = step * time_.timeScale;
    time_.time += time_.deltaTime;
}

// A negative scale becomes 0, which pauses game time. The current frame's deltaTime is already
// computed, so a change shows from the next AdvanceClock on.
void Engine::SetTimeScale(double scale) { time_.timeScale = std::max(0.0, scale); }

// The pointer, back and focus calls only queue; ProcessInput replays them in arrival order, so
// handlers run at one fixed point of the frame.
void Engine::InjectPointerDown(Vec2 screen) { inputQueue_.push_back({InputEvent::Kind::Down, screen}); }
void Engine::InjectPointerMove(Vec2 screen) { inputQueue_.push_back({InputEvent::Kind::Move, screen}); }
void Engine::InjectPointerUp(Vec2 screen) { inputQueue_.push_back({InputEvent::Kind::Up, screen}); }
void Engine::InjectBackKey() { inputQueue_.push_back({InputEvent::Kind::Back, {}}); }
void Engine::InjectFocus(bool hasFocus) { inputQueue_.push_back({InputEvent::Kind::Focus, {}, hasFocus}); }

// Unlike pointer input, text skips the queue and reaches its handler at once; with no handler it
// is dropped.
void Engine::InjectText(std::string_view text) {
    if (textInputHandler) textInputHandler(text);
}

void Engine::InjectFileDrop(const std::filesystem::path& file) {
    if (fileDropHandler) {
        fileDropHandler(file);
    } else {
        log_.Info("a file was dropped on the window; this screen takes none: " + file.string());
    }
}

void Engine::ProcessInput() {
    input_.BeginFrame();
    // The queue is swapped out before the replay, so a handler that injects input fills the next
    // frame's queue instead of growing the vector being looped over.
    const std::vector<InputEvent> events = std::exchange(inputQueue_, {});
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::Down:
                // The input state changes before the event is sent, so a handler reading
                // GetInput() already sees this press. Move and Up keep the same order.
                input_.Down(e.position);
                events_.PointerDown(e.position);
                break;
            case InputEvent::Kind::Move:
                input_.Move(e.position);
                events_.PointerMove(e.position);
                break;
            case InputEvent::Kind::Up:
                input_.Up(e.position);
                events_.PointerUp(e.position);
                break;
            case InputEvent::Kind::Back: input_.Back(); break;
            case InputEvent::Kind::Focus:
                graph_.BroadcastFocus(e.focus);
                // Flushed after the broadcast, so preferences that focus handlers write are saved
                // too.
                if (!e.focus) store_->Flush();
                break;
        }
    }
}

void Engine::SetScreenSize(int width, int height) {
    camera_.SetScreenSize(width, height);
    graph_.RunLayout();
}

// ---- Drawing ----

void Engine::BuildDrawList(DrawList& list) {
    // Objects may have changed since the last Tick, so layout runs again before positions are
    // read.
    graph_.RunLayout();
    list.Clear();
    list.background = camera_.backgroundColor;
    list.cameraCenter = camera_.center;
    list.cameraHeight = camera_.WorldHeight();
    for (const GameObject* root : graph_.RootsInDrawOrder()) Emit(*root, list, 1);
}

// Walks depth first, a parent before its children, so later items land on top. alpha is passed by
// value and a group's factor reaches only its own subtree: a 0.5 group inside another 0.5 group
// draws at 0.25, while its siblings keep 0.5.
void Engine::Emit(const GameObject& object, DrawList& list, float alpha) const {
    // Checking the object's own flag is enough, because an inactive ancestor has already ended the
    // walk above it.
    if (!object.ActiveSelf()) return;
    if (const CanvasGroup* group = object.Group(); group && group->enabled) alpha *= group->alpha;
    if (alpha <= 0) return;
    for (const auto& [component, drawable] : object.Drawables()) {
        if (component->enabled) drawable->Draw(list, alpha);
    }
    for (const GameObject* child : object.Children()) Emit(*child, list, alpha);
}

// True means the request was queued, not that a file was written; TakeScreenshots does the saving
// and logs a failure.
bool Engine::CaptureScreenshot(const std::filesystem::path& path) {
    if (!renderer_) {
        log_.Warning("screenshot " + path.filename().string() + " not saved: no renderer");
        return false;
    }
    // With data folder "data", "shot.png" becomes "data/shot.png"; an absolute path is kept as
    // given.
    screenshots_.push_back(path.is_relative() && !config_.dataFolder.empty() ? config_.dataFolder / path : path);
    return true;
}

void Engine::TakeScreenshots() {
    // If the renderer was removed after the request, the paths stay queued until one is set again.
    if (screenshots_.empty() || !renderer_) return;
    DrawList frame;
    BuildDrawList(frame);
    // All paths get the same frame. The list is emptied first, so a failed save is not retried.
    for (const auto& path : std::exchange(screenshots_, {})) {
        if (!renderer_->SaveFrame(frame, path)) log_.Warning("screenshot " + path.filename().string() + " failed");
    }
}

// ---- Objects ----

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    return graph_.Create(std::move(name), parent);
}

GameObject& Engine::CreateUIObject(std::string name, GameObject* parent) {
    GameObject& object = graph_.Create(std::move(name), parent);
    object.AddRectTransform();
    return object;
}

GameObject& Engine::Instantiate(const Prefab& prefab, GameObject* parent) {
    graph_.BeginBuild();
    GameObject& root = graph_.Create("(Clone)", parent);
    // An empty prefab still yields a bare "(Clone)" object.
    if (prefab) prefab(root);
    graph_.EndBuild();
    return root;
}

void Engine::Destroy(GameObject* object) {
    if (object) graph_.RequestDestroy(*object);
}

// The mark sits on the root, where SurvivesSceneLoads looks for it, so marking a child keeps its
// whole tree.
void Engine::DontDestroyOnLoad(GameObject& object) { object.Root()->dontDestroyOnLoad_ = true; }

void Engine::SendMessage(GameObject* target, std::string_view message) {
    if (target) target->SendMessage(message);
}

// ---- Scenes and prefabs ----

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_.Register(std::move(name), std::move(builder));
}

void Engine::LoadScene(const std::string& name) {
    if (!scenes_.Has(name)) {
        log_.Warning("no scene named \"" + name + "\"; staying in \"" + scenes_.Active() + "\"");
        return;
    }
    Request(name);
}

void Engine::LoadScene(int buildIndex) {
    const std::string* name = scenes_.NameAt(buildIndex);
    if (!name) {
        log_.Warning("no scene with index " + std::to_string(buildIndex) + "; staying in \"" + scenes_.Active() + "\"");
        return;
    }
    Request(*name);
}

// One load per frame: a later request in the same frame wins, and the one it replaces is logged.
void Engine::Request(const std::string& name) {
    // Asking again for the scene already pending logs nothing.
    if (const auto& pending = scenes_.Pending(); pending && *pending != name) {
        log_.Info("the load of \"" + *pending + "\" is replaced by \"" + name + "\" before it ran");
    }
    scenes_.Request(name);
}

void Engine::ApplySceneLoad() {
    const std::optional<std::string> name = scenes_.TakeRequest();
    if (!name) return;
    const SceneBuilder* found = scenes_.Find(*name);
    if (!found) return;
    const SceneBuilder builder = *found;  // the registry may change while the scene is built
    // The press is dropped before its target objects are destroyed.
    events_.Cancel();
    graph_.DestroySceneObjects();
    // Set before the builder runs, so ActiveSceneName() already gives the new scene while it is
    // built.
    scenes_.SetActive(*name);
    graph_.BeginBuild();
    if (builder) builder(*this);
    graph_.EndBuild();
    graph_.RunLayout();
}

// Registering a path again replaces its prefab.
void Engine::RegisterPrefab(std::string path, Prefab prefab) { prefabs_[std::move(path)] = std::move(prefab); }

const Prefab* Engine::LoadPrefab(const std::string& path) const {
    const auto it = prefabs_.find(path);
    // The pointer leads into the map, whose entries do not move, so it stays valid when other
    // paths are registered; registering the same path again changes what it points to.
    if (it != prefabs_.end()) return &it->second;
    log_.Warning("no prefab at \"" + path + "\"");
    return nullptr;
}

// ---- Sequences ----

SequenceId Engine::StartSequence(Component& owner, Sequence sequence) {
    // The component is recorded beside its object, so its sequences can be told apart from those
    // the object started itself, which pass null.
    return sequences_.Start(owner.GetGameObject(), &owner, std::move(sequence));
}

SequenceId Engine::StartSequence(GameObject& owner, Sequence sequence) {
    return sequences_.Start(owner, nullptr, std::move(sequence));
}

}  // namespace ryn
