// The headless harness: a temporary data folder, a virtual clock, and taps and drags in reference pixels.
#include "engine/HeadlessHarness.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/Canvas.h"
#include "engine/FileAssetSource.h"

namespace ryn {

namespace {

constexpr Vec2 kReferenceSize{1080, 1920};
// A scene builder may itself request another scene; a load settles within a few frames.
constexpr int kMaxLoadFrames = 4;

// Returns an empty path when the folder cannot be made. mkdtemp overwrites the six X characters in
// place, so the pattern has to be a writable string, and that same string then holds the new
// folder's path.
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ryn-harness-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// The canvas the reference layout is laid on: the root object named "Canvas", else the first root canvas.
const Canvas* ReferenceCanvas(const Engine& engine) {
    const Canvas* first = nullptr;
    for (const GameObject* root : engine.Roots()) {
        // Inactive roots are passed over, even one named "Canvas". The result is null when no
        // active root has a Canvas, and callers then fall back to the camera.
        const Canvas* canvas = root->ActiveSelf() ? root->GetComponent<Canvas>() : nullptr;
        if (!canvas) continue;
        if (root->Name() == "Canvas") return canvas;
        if (!first) first = canvas;
    }
    return first;
}

}  // namespace

HeadlessHarness::HeadlessHarness(const HarnessOptions& options) {
    if (options.temporaryDataFolder) {
        dataFolder_ = MakeTemporaryFolder();
        // Ownership is recorded only if the folder was really made; the destructor deletes nothing
        // otherwise, and a caller's own folder is always kept.
        ownsDataFolder_ = !dataFolder_.empty();
    } else {
        dataFolder_ = options.dataFolder;
    }
    EngineConfig config;
    config.dataFolder = dataFolder_;
    if (!options.assetRoot.empty()) config.assets = std::make_shared<FileAssetSource>(options.assetRoot);
    config.seed = options.seed;
    config.screenWidth = options.screenWidth;
    config.screenHeight = options.screenHeight;
    // The sink goes in before the engine is built, so lines logged during construction are kept
    // too. It captures this, which holds because the harness cannot be copied.
    config.logSink = [this](LogLevel level, std::string_view message) {
        logLines_.push_back(std::string(LogLevelName(level)) + ": " + std::string(message));
    };
    engine_ = std::make_unique<Engine>(std::move(config));
    // The engine is handed addresses of members declared before engine_, so they are still alive
    // while it is torn down.
    engine_->SetAudioDevice(&audio_);
    engine_->SetDevice(&device_);
    engine_->SetWallClock(&clock_);
}

HeadlessHarness::~HeadlessHarness() {
    // The engine must go before the folder: a store that flushes while being destroyed creates
    // missing directories, and could bring the deleted folder back.
    engine_.reset();
    if (ownsDataFolder_) {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the destructor.
        std::filesystem::remove_all(dataFolder_, ec);
    }
}

void HeadlessHarness::UseAssetFolder(const std::filesystem::path& root) {
    engine_->GetAssets().SetSource(std::make_shared<FileAssetSource>(root));
}

bool HeadlessHarness::LoadScene(const std::string& name) {
    if (!engine_->HasScene(name)) {
        engine_->LoadScene(name);  // logs the unknown name
        return false;
    }
    engine_->LoadScene(name);
    for (int i = 0; i < kMaxLoadFrames; ++i) {
        RunFrames(1);
        if (engine_->ActiveSceneName() == name) return true;
    }
    return false;
}

void HeadlessHarness::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick(kFrame);
}

// Rounds up to whole frames: 0.51 s is 30.6 frames and runs 31. Zero or negative time runs none.
void HeadlessHarness::Advance(double seconds) {
    // The slack keeps 0.5 s from becoming 31 frames through rounding.
    RunFrames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
}

void HeadlessHarness::Press(Vec2 reference) {
    // The pointer is remembered in screen pixels, so a later DragTo starts from it and Release
    // lifts there.
    pointer_ = ReferenceToScreen(reference);
    engine_->InjectPointerDown(pointer_);
    RunFrames(1);
}

void HeadlessHarness::DragTo(Vec2 reference, int steps) {
    // The start is copied because pointer_ changes on every step. Four steps from x 100 to x 500
    // visit 200, 300, 400 and 500; a step count below 1 becomes a single jump.
    const Vec2 from = pointer_;
    const Vec2 to = ReferenceToScreen(reference);
    const int count = steps < 1 ? 1 : steps;
    for (int i = 1; i <= count; ++i) {
        pointer_ = Lerp(from, to, static_cast<float>(i) / static_cast<float>(count));
        engine_->InjectPointerMove(pointer_);
        RunFrames(1);
    }
}

void HeadlessHarness::Release() {
    engine_->InjectPointerUp(pointer_);
    RunFrames(1);
}

void HeadlessHarness::Tap(Vec2 reference) {
    Press(reference);
    Release();
}

bool HeadlessHarness::Press(std::string_view objectName) {
    const GameObject* object = Find(objectName);
    if (!object) return false;
    Press(ReferencePointOf(*object));
    return true;
}

bool HeadlessHarness::DragTo(std::string_view objectName, int steps) {
    const GameObject* object = Find(objectName);
    if (!object) return false;
    // The target point is worked out once, before the first move, so an object that moves during
    // the drag is not followed.
    DragTo(ReferencePointOf(*object), steps);
    return true;
}

bool HeadlessHarness::Tap(std::string_view objectName) {
    const GameObject* object = Find(objectName);
    if (!object) return false;
    Tap(ReferencePointOf(*object));
    return true;
}

void HeadlessHarness::PressBack() {
    engine_->InjectBackKey();
    RunFrames(1);
}

void HeadlessHarness::SetFocus(bool hasFocus) {
    engine_->InjectFocus(hasFocus);
    RunFrames(1);
}

Vec2 HeadlessHarness::ReferenceToWorld(Vec2 reference) const {
    // Moves the origin from the bottom-left corner to the centre: (0, 0) becomes (-540, -960), and
    // (540, 960) becomes (0, 0).
    const Vec2 centred = reference - kReferenceSize * 0.5f;
    if (const Canvas* canvas = ReferenceCanvas(*engine_)) {
        return canvas->GetTransform().TransformPoint({centred, 0}).xy();
    }
    const Camera& camera = engine_->GetCamera();
    // Without a canvas, 1920 reference units span the camera's height. With a world height of 10,
    // the top edge lies 960 * 10 / 1920 = 5 above the camera centre; x uses the same scale, so
    // shapes are not stretched.
    return camera.center + centred * (camera.WorldHeight() / kReferenceSize.y);
}

// Inverse of ReferenceToWorld; the canvas choice and the scale must stay matched in both.
Vec2 HeadlessHarness::WorldToReference(Vec2 world) const {
    if (const Canvas* canvas = ReferenceCanvas(*engine_)) {
        return canvas->GetTransform().InverseTransformPoint({world, 0}).xy() + kReferenceSize * 0.5f;
    }
    const Camera& camera = engine_->GetCamera();
    return (world - camera.center) * (kReferenceSize.y / camera.WorldHeight()) + kReferenceSize * 0.5f;
}

Vec2 HeadlessHarness::ReferenceToScreen(Vec2 reference) const {
    return engine_->GetCamera().WorldToScreenPoint({ReferenceToWorld(reference), 0});
}

Vec2 HeadlessHarness::ScreenToReference(Vec2 screen) const {
    return WorldToReference(engine_->GetCamera().ScreenToWorldPoint(screen).xy());
}

Vec2 HeadlessHarness::ReferencePointOf(const GameObject& object) const {
    const Transform& t = object.GetTransform();
    Vec3 center = t.Position();
    if (const RectTransform* rect = object.GetRectTransform()) {
        const Rect r = rect->LocalRect();
        // A UI object is aimed at by its rect's centre, as its origin may lie elsewhere: a local
        // rect from x 0 with width 200 gives local x 100.
        center = t.TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    }
    return WorldToReference(center.xy());
}

bool HeadlessHarness::Logged(std::string_view fragment) const {
    for (const auto& line : logLines_) {
        // Each line reads as level name, colon, message, so a fragment may include the level, but
        // it cannot match across two lines.
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace ryn
