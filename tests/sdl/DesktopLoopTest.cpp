// The desktop loop and its input on SDL's dummy video driver (a real window without a display): SDL
// events reach the engine as pointer, back key and focus; closing the window, the game leaving through
// the device or quitting ends the loop with the store on disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/FileAssetSource.h"
#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/sdl/DesktopLoop.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/WindowRenderer.h"

namespace ryn {
namespace {

class FocusProbe final : public Component {
public:
    void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
    void Update() override {
        ++frames;
        if (frames == quitAtFrame) GetEngine().Quit();
        if (frames == leaveAtFrame) GetEngine().GetDevice().LeaveGame();
    }
    std::vector<bool> focus;
    int frames = 0;
    int quitAtFrame = -1;
    int leaveAtFrame = -1;
};

// Saves a picture of its own (as sharing does) through the window's renderer at one frame.
class PictureProbe final : public Component {
public:
    void Update() override {
        // The frame list is empty, so the picture differs from the game's own frame and overwrites
        // what the renderer last drew.
        if (++frames == saveAtFrame) saved = GetEngine().GetRenderer()->SaveFrame(DrawList{}, path);
    }
    std::filesystem::path path;
    int frames = 0;
    int saveAtFrame = -1;
    bool saved = false;
};

// Swells a square every frame, as the ring round a stroke's end does, and notes when each frame ran.
class SwellProbe final : public Component {
public:
    void Update() override {
        ticks.push_back(SDL_GetTicks64());
        const float s = 1 + 0.05f * static_cast<float>(ticks.size() % 20);
        GetTransform().SetLocalScale({s, s, 1});
        if (ticks.size() == quitAtFrame) GetEngine().Quit();
    }
    std::vector<Uint64> ticks;
    std::size_t quitAtFrame = 0;
};

class DesktopLoopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void SetUp() override {
        ASSERT_TRUE(window_.Ok());
        ASSERT_TRUE(renderer_.Ok());
        Engine& engine = harness_.GetEngine();
        engine.RegisterScene("Probe",
                             [this](Engine& e) { probe_ = &e.CreateObject("Probe").AddComponent<FocusProbe>(); });
        ASSERT_TRUE(harness_.LoadScene("Probe"));
    }
    SdlInput::Result Send(const SDL_Event& event) {
        const SdlInput::Result result = input_.Handle(event, harness_.GetEngine());
        harness_.RunFrames(1);
        return result;
    }
    static SDL_Event Key(SDL_Scancode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event WindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        return e;
    }

    // Runs the loop over a swelling square of `side` world units (the camera is 10 units tall).
    Uint64 MillisecondsOfFrames45To60(float side) {
        GameObject& square = harness_.GetEngine().CreateObject("Square");
        square.AddRectTransform().SetSize({side, side});
        square.AddComponent<Image>();
        SwellProbe& swell = square.AddComponent<SwellProbe>();
        swell.quitAtFrame = 60;
        DesktopLoop loop(harness_.GetEngine(), window_, renderer_);
        loop.Run();
        return swell.ticks.size() == 60 ? swell.ticks[59] - swell.ticks[44] : 0;
    }

    Log log_{[](LogLevel, std::string_view) {}};
    SdlWindow window_{"test", 270, 480, log_};
    FileAssetSource assets_{RYN_ASSET_DIR};
    WindowRenderer renderer_{window_.Get(), log_, assets_};
    HeadlessHarness harness_{{.temporaryDataFolder = true}};
    SdlInput input_{window_};
    FocusProbe* probe_ = nullptr;
};

TEST_F(DesktopLoopTest, BackKeyIsEscapeOrTheAndroidBackButtonPressedOnce) {
    const struct {
        SDL_Event event;
        bool back;
    } cases[] = {
        {Key(SDL_SCANCODE_ESCAPE), true},
        {Key(SDL_SCANCODE_AC_BACK), true},
        {Key(SDL_SCANCODE_ESCAPE, true), false},
        {Key(SDL_SCANCODE_A), false},
    };
    for (const auto& c : cases) {
        Send(c.event);
        // The two cases that expect false follow two real presses, so they also show that a press
        // does not linger into the next frame.
        EXPECT_EQ(harness_.GetEngine().GetInput().BackPressed(), c.back) << c.event.key.keysym.scancode;
    }
}

TEST_F(DesktopLoopTest, LeftButtonDrivesThePointerOtherButtonsAndHoverDoNot) {
    const Input& in = harness_.GetEngine().GetInput();
    EXPECT_FALSE(Send(Motion(30, 40)).input) << "hovering is not a drag";
    EXPECT_FALSE(Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10)).input);
    EXPECT_FALSE(in.PointerHeld());
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
    EXPECT_TRUE(in.PointerHeld());
    EXPECT_EQ(in.PointerPosition(), (Vec2{100, 200}));
    Send(Motion(120, 210));
    EXPECT_EQ(in.PointerPosition(), (Vec2{120, 210}));
    Send(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 125, 215));
    EXPECT_FALSE(in.PointerHeld());
    // The button is already up, so this release has nothing to end and must not be reported as
    // input.
    EXPECT_FALSE(Send(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 125, 215)).input) << "no second release";
}

TEST_F(DesktopLoopTest, WindowFocusIsTheAppFocus) {
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // The exact list also shows that loading the scene gave the probe no focus call of its own.
    EXPECT_EQ(probe_->focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Send(WindowEvent(SDL_WINDOWEVENT_EXPOSED)).redraw);
}

TEST_F(DesktopLoopTest, ClosingTheWindowOrLeavingTheGameWritesTheStoreAndEndsTheLoop) {
    for (const bool closed : {true, false}) {
        SdlDevice device(window_.Get(), log_);
        harness_.GetEngine().SetDevice(&device);
        const std::string value = closed ? "closed" : "left";
        harness_.Store().Set("exit", value);
        probe_->quitAtFrame = probe_->frames + 60;  // ends a loop the leave failed to end, as a failure
        if (closed) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        } else {
            probe_->leaveAtFrame = probe_->frames + 3;
        }
        DesktopLoop loop(harness_.GetEngine(), window_, renderer_);
        loop.Run();
        harness_.GetEngine().SetDevice(&harness_.Device());
        EXPECT_FALSE(harness_.GetEngine().QuitRequested());
        EXPECT_EQ(device.LeaveAsked(), !closed);
        std::ifstream file(harness_.Store().File());
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_NE(text.str().find(value), std::string::npos) << harness_.Store().File();
    }
}

TEST_F(DesktopLoopTest, QuittingGameEndsTheLoopAndStillFramesAreNotRedrawn) {
    // Loading the scene may already have run frames, so the target is set relative to the current
    // count.
    probe_->quitAtFrame = probe_->frames + 20;
    DesktopLoop loop(harness_.GetEngine(), window_, renderer_);
    loop.Run();
    EXPECT_TRUE(harness_.GetEngine().QuitRequested());
    EXPECT_EQ(loop.DrawnFrames(), 1);
    // Of about 20 frames one is drawn, which leaves around 19 to skip; 18 allows for one frame of
    // difference at the ends.
    EXPECT_GE(loop.SkippedFrames(), 18);
    EXPECT_EQ(harness_.GetEngine().ScreenWidth(), renderer_.PixelWidth()) << "the engine follows the window";
}

// A small animation alone on a still screen ticks at the calm rate; one that changes much of the
// screen keeps the full rate. Frames 45 to 60 come after the 30 small frames that calm the loop; at
// 60 a second they take 250 ms.
TEST_F(DesktopLoopTest, ASmallAnimationAloneTicksAtTheCalmRate) { EXPECT_GE(MillisecondsOfFrames45To60(0.5f), 600u); }

TEST_F(DesktopLoopTest, AnAnimationOverMuchOfTheScreenKeepsTheFullRate) {
    EXPECT_LT(MillisecondsOfFrames45To60(9), 600u);
}

TEST_F(DesktopLoopTest, AFrameAfterASavedPictureIsDrawnAgainThoughNothingChanged) {
    Engine& engine = harness_.GetEngine();
    // PictureProbe reaches the renderer through the engine, so it must be set before the loop
    // runs.
    engine.SetRenderer(&renderer_);
    PictureProbe& picture = engine.CreateObject("Picture").AddComponent<PictureProbe>();
    picture.path = harness_.Store().File().parent_path() / "picture.png";
    // Saving at its fifth frame leaves both a drawn frame before the picture and many unchanged
    // ones after it, before the quit at 20.
    picture.saveAtFrame = 5;
    probe_->quitAtFrame = probe_->frames + 20;
    DesktopLoop loop(engine, window_, renderer_);
    loop.Run();
    EXPECT_TRUE(picture.saved);
    // The redraw happens once: the frames after it are unchanged again and are skipped.
    EXPECT_EQ(loop.DrawnFrames(), 2) << "the first frame, and the game's frame again over the picture";
}

}  // namespace
}  // namespace ryn
