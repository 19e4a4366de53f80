// The demo scene run headless and drawn by the software renderer: real pixels of its shapes, texts,
// lines and hidden panel, and how it answers the button and the back key.
#include <gtest/gtest.h>

#include <cmath>

#include "app/DemoController.h"
#include "app/DemoScene.h"
#include "engine/FileAssetSource.h"
#include "engine/HeadlessHarness.h"
#include "engine/RegularFile.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/PngFile.h"

namespace ryn {
namespace {

using namespace DemoLayout;

// Loads the demo scene, lets it run for half a second and draws it into an offscreen picture whose
// pixels the tests read. Positions are given in the scene's reference space and converted to
// screen pixels by the harness. Input and time change the engine but not the picture, so a test
// that acts on the scene must call Render before it looks at pixels again. The last test uses its
// own harness and follows a capture through the engine to a PNG on disk.
class DemoSceneRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness_.GetEngine().RegisterScene(kSceneName, BuildDemoScene);
        ASSERT_TRUE(harness_.LoadScene(kSceneName));
        harness_.Advance(0.5);
        Render();
    }
    void Render() {
        DrawList frame;
        harness_.GetEngine().BuildDrawList(frame);
        renderer_.Present(frame);
    }
    Rgba8 At(Vec2 reference) const {
        const Vec2 p = harness_.ReferenceToScreen(reference);
        return renderer_.Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Screen pixels in a reference-space box that are not the background.
    int Lit(Vec2 center, Vec2 size) const {
        const Vec2 a = harness_.ReferenceToScreen(center - size * 0.5f),
                   b = harness_.ReferenceToScreen(center + size * 0.5f);
        int lit = 0;
        // The y axis may flip between reference and screen space, so the two corners are sorted
        // here. The far edges are excluded.
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                lit += renderer_.Pixel(x, y) == background_ ? 0 : 1;
        return lit;
    }

    HeadlessHarness harness_;
    Log log_{[](LogLevel, std::string_view) {}};
    FileAssetSource assets_{RYN_ASSET_DIR};
    // Declared after the log and the assets because its constructor takes both, and members are
    // built in declaration order.
    OffscreenRenderer renderer_{1080, 1920, log_, assets_};
    const Rgba8 background_ = Rgba8{23, 26, 36, 255};
};

TEST_F(DemoSceneRenderTest, BackgroundIsTheCameraColour) { EXPECT_EQ(At({20, 1900}), background_); }

TEST_F(DemoSceneRenderTest, CircleHasItsColourInTheMiddleAndBlendsAtItsRim) {
    EXPECT_EQ(At(kCircleCenter), (Rgba8{242, 89, 89, 255}));
    int blended = 0;
    // Walks from 4 units inside the radius to 4 outside in half-unit steps, at three angles, so
    // the rim is crossed wherever rounding puts it.
    for (float dx = kShapeSize / 2 - 4; dx < kShapeSize / 2 + 4; dx += 0.5f) {
        for (float angle : {0.3f, 0.9f, 2.0f}) {
            const Rgba8 p = At(kCircleCenter + Vec2{dx * std::cos(angle), dx * std::sin(angle)});
            // A mixed pixel is neither the background nor the circle's full red of 242.
            if (p != background_ && p.r < 242) ++blended;
        }
    }
    EXPECT_GT(blended, 0) << "the rim mixes the circle into the background";
}

TEST_F(DemoSceneRenderTest, HangulTextPutsGlyphPixelsOnTheBackground) { EXPECT_GT(Lit(kKoreanCenter, {500, 70}), 500); }

TEST_F(DemoSceneRenderTest, CanvasGroupAtAlphaZeroHidesItsChildren) { EXPECT_EQ(Lit(kPanelCenter, kPanelSize), 0); }

TEST_F(DemoSceneRenderTest, DottedLineHasGapsAndTheSolidOneHasNone) {
    // Counts switches between background and line along one row. It starts as unlit, so a solid
    // line gives one change at its first sample, while each separate dot adds two, on and off. The
    // 10 units trimmed at both ends keep the line's ends out of the count.
    const auto runs = [&](float y) {
        int changes = 0;
        bool lit = false;
        for (float x = 540 - kLineHalfLength + 10; x < 540 + kLineHalfLength - 10; x += 1) {
            const bool now = At({x, y}) != background_;
            changes += now != lit ? 1 : 0;
            lit = now;
        }
        return changes;
    };
    EXPECT_GT(runs(kDottedLineY), 20);
    EXPECT_LE(runs(kSolidLineY), 1);
}

TEST_F(DemoSceneRenderTest, ButtonBeepsCountsAndStartsATween) {
    GameObject* triangle = harness_.Find("Triangle");
    ASSERT_TRUE(triangle);
    // A point 8 units inside the triangle's apex, read before the tap to compare with the turned
    // shape.
    const Rgba8 apexBefore = At(kCircleCenter + Vec2{2 * kShapeSpacing, kShapeSize / 2 - 8});
    ASSERT_TRUE(harness_.Tap("SoundButton"));
    EXPECT_EQ(harness_.Audio().shots.size(), 1u);
    EXPECT_EQ(harness_.Store().Get(DemoController::kClicksKey), "1");
    // A tenth of a second catches the turn under way: strictly between 0 and 120 shows a tween and
    // not a jump.
    harness_.Advance(0.1);
    const float midway = triangle->GetTransform().Rotation();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 120);
    harness_.Advance(1);
    EXPECT_FLOAT_EQ(triangle->GetTransform().Rotation(), 120);
    Render();
    EXPECT_NE(At(kCircleCenter + Vec2{2 * kShapeSpacing, kShapeSize / 2 - 8}), apexBefore) << "the apex turned away";
}

TEST_F(DemoSceneRenderTest, BackKeyShowsThePanelAndHidesItAgain) {
    harness_.PressBack();
    harness_.Advance(0.5);
    Render();
    EXPECT_EQ(At(kPanelCenter + Vec2{-300, 60}), (Rgba8{255, 153, 26, 255}));
    harness_.PressBack();
    harness_.Advance(0.5);
    Render();
    EXPECT_EQ(Lit(kPanelCenter, kPanelSize), 0);
}

TEST(DemoSceneCaptureTest, ScreenCaptureLandsInTheDataFolderAsPng) {
    // The capture writes a real file, so this harness gets a temporary data folder.
    HeadlessHarness harness({.temporaryDataFolder = true});
    Log log([](LogLevel, std::string_view) {});
    const FileAssetSource assets(RYN_ASSET_DIR);
    OffscreenRenderer renderer(1080, 1920, log, assets);
    Engine& engine = harness.GetEngine();
    // The fixture presents its frames by hand, but a capture goes through the engine, which needs
    // the renderer set.
    engine.SetRenderer(&renderer);
    engine.RegisterScene(kSceneName, BuildDemoScene);
    ASSERT_TRUE(harness.LoadScene(kSceneName));
    ASSERT_TRUE(engine.CaptureScreenshot("shot.png"));
    // The capture is only requested above; a frame has to run before the file is read.
    harness.RunFrames(1);
    SurfacePtr image(DecodePng(ReadRegularFile(harness.DataFolder() / "shot.png", 16u << 20).text));
    ASSERT_TRUE(image);
    // On a little-endian machine this packed format lies in memory as red, green, blue, alpha, the
    // order in which the bytes are compared below.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    const Vec2 at = harness.ReferenceToScreen(kCircleCenter);
    // Rows are pitch bytes apart, which can exceed width times 4, and each pixel takes 4 bytes.
    const auto* px = static_cast<const Uint8*>(rgba->pixels) + static_cast<int>(at.y) * rgba->pitch +
                     static_cast<int>(at.x) * 4;
    EXPECT_EQ((Rgba8{px[0], px[1], px[2], px[3]}), (Rgba8{242, 89, 89, 255}));
}

}  // namespace
}  // namespace ryn
