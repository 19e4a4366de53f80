// The scene frame and the fade between scenes: one surviving AudioManager, ColorSet and FadeOut
// however many scenes load, one back-key object per scene, the plate in the theme's colour over the
// "Canvas", and a second request during a fade ignored and logged.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "flow/AndroidBackButtonCtrl.h"
#include "linepuzzle/ColorSet.h"
#include "routing/FadeOut.h"
#include "settings/AudioManager.h"
#include "state/SceneNames.h"
#include "state/ThemePalette.h"

namespace ryn {
namespace {

// Works on three scenes that hold nothing but the frame, so whatever the tests count or find there
// comes from SceneFrame::Build or from the instances that survive a load.
class SceneFrameTest : public test::SceneFixture {
protected:
    SceneFrameTest() {
        for (const char* name : {"A", "B", "C"}) {
            harness_.GetEngine().RegisterScene(name, [](Engine& e) { SceneFrame::Build(e); });
        }
    }
    // Counts root objects only, and skips destroyed ones that may still be listed. A component on
    // a child object would not be found.
    template <class T>
    int Alive() {
        int count = 0;
        for (const GameObject* root : harness_.GetEngine().Roots()) {
            count += !root->IsDestroyed() && root->GetComponent<T>() != nullptr ? 1 : 0;
        }
        return count;
    }
    // Looks among the direct children of the current scene's canvas and gives null when no plate
    // is there. The canvas itself must exist, as it is used unchecked.
    Image* Plate() {
        GameObject* canvas = harness_.Find(SceneFrame::kCanvasName);
        for (GameObject* child : canvas->Children()) {
            if (child->Name() == FadeOut::kObjectName) return child->GetComponent<Image>();
        }
        return nullptr;
    }
};

TEST_F(SceneFrameTest, TheSurvivingInstancesAreMadeOnceAndEachSceneHasOneBackKeyObject) {
    ASSERT_TRUE(Load("A"));
    AudioManager* audio = AudioManager::instance;
    ColorSet* colors = ColorSet::instance;
    FadeOut* fade = FadeOut::instance;
    ASSERT_NE(audio, nullptr);
    // A is visited a second time, so going back to a scene is covered as well as going on to a new
    // one.
    for (const char* scene : {"B", "A", "C"}) {
        ASSERT_TRUE(harness_.LoadScene(scene));
        harness_.RunFrames(2);
        EXPECT_EQ(AudioManager::instance, audio) << scene;
        EXPECT_EQ(ColorSet::instance, colors);
        EXPECT_EQ(FadeOut::instance, fade);
        // A load that made a second copy would raise the sum to 4, even if the instance pointer
        // still named the first one.
        EXPECT_EQ(Alive<AudioManager>() + Alive<ColorSet>() + Alive<FadeOut>(), 3);
        EXPECT_EQ(BackKeyObjects(), 1);
    }
}

TEST_F(SceneFrameTest, CameraAndCanvasFollowTheThemeAndFitTheReferenceLayout) {
    for (const THEME theme : {THEME::WHITE, THEME::BLACK}) {
        // Set before the load, because the camera takes its colour while the scene is built.
        RynData::Theme = theme;
        ASSERT_TRUE(harness_.LoadScene("A"));
        EXPECT_EQ(harness_.GetEngine().GetCamera().backgroundColor, ThemePalette::For(theme).background);
    }
    const Canvas* canvas = harness_.Get<Canvas>(SceneFrame::kCanvasName);
    ASSERT_NE(canvas, nullptr);
    // The canvas is the screen divided by the smaller of width/1080 and height/1920, so the
    // reference layout always fits. For 1600x1000 these are 1.48 and 0.52; dividing by 0.52 gives
    // 3072x1920. For 1080x2160 the width decides with 1, and the extra height stays.
    for (const auto& [w, h, canvasW, canvasH] :
         {std::tuple{1080, 2160, 1080.0f, 2160.0f}, std::tuple{1600, 1000, 3072.0f, 1920.0f},
          std::tuple{360, 640, 1080.0f, 1920.0f}}) {
        harness_.GetEngine().SetScreenSize(w, h);
        EXPECT_NEAR(canvas->CanvasSize().x, canvasW, 0.5f) << w << "x" << h;
        EXPECT_NEAR(canvas->CanvasSize().y, canvasH, 0.5f) << w << "x" << h;
    }
}

TEST_F(SceneFrameTest, TheFadeCoversTheCanvasInTheThemeColourThenLoads) {
    for (const THEME theme : {THEME::WHITE, THEME::BLACK}) {
        RynData::Theme = theme;
        ASSERT_TRUE(Load("A"));
        FadeOut::LoadScene(harness_.GetEngine(), "B");
        harness_.Advance(0.1);
        ASSERT_NE(Plate(), nullptr);
        EXPECT_TRUE(FadeOut::Fading());
        // After 0.1 s of 0.2 s the plate is half opaque. One frame at 60 Hz is a twelfth of the
        // fade, hence the tolerance.
        EXPECT_NEAR(Plate()->color.a, 0.5f, 1.0f / 12) << "linear over 0.2 s, within a frame";
        EXPECT_EQ(WithAlpha(Plate()->color, 1), ThemePalette::For(theme).plainBackground);
        // Brings the total to 0.22 s, just past the end of the fade, by when B must be loaded and
        // the fade over.
        harness_.Advance(0.12);
        EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), "B");
        EXPECT_FALSE(FadeOut::Fading());
    }
}

TEST_F(SceneFrameTest, ASecondRequestDuringTheFadeIsIgnoredAndLogged) {
    ASSERT_TRUE(Load("A"));
    FadeOut::LoadScene(harness_.GetEngine(), "B");
    harness_.Advance(0.1);
    FadeOut::LoadScene(harness_.GetEngine(), "C");
    // 0.3 s after the first request. A fade to C begun at 0.1 s would have run its 0.2 s by now,
    // so B being active shows that C was dropped and not queued.
    harness_.Advance(0.2);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), "B");
    EXPECT_TRUE(harness_.Logged("request for \"C\" is ignored"));
}

TEST_F(SceneFrameTest, ADirectLoadDuringTheFadeEndsItSoLaterFadesStillWork) {
    ASSERT_TRUE(Load("A"));
    FadeOut::LoadScene(harness_.GetEngine(), "B");
    harness_.RunFrames(2);
    // Goes round FadeOut, so the fade to B never reaches its own end. If it still counted as
    // running, the request for A below would be ignored like any second request.
    ASSERT_TRUE(harness_.LoadScene("C"));
    harness_.RunFrames(2);
    EXPECT_FALSE(FadeOut::Fading());
    FadeOut::LoadScene(harness_.GetEngine(), "A");
    harness_.Advance(0.25);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), "A");
}

TEST_F(SceneFrameTest, ASceneWithoutCanvasLoadsAtOnce) {
    harness_.GetEngine().RegisterScene("Bare", [](Engine&) {});
    ASSERT_TRUE(Load("Bare"));
    FadeOut::LoadScene(harness_.GetEngine(), "A");
    // One frame is far less than the 0.2 s of a fade, so A can only be active if it was loaded
    // directly.
    harness_.RunFrames(1);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), "A");
    EXPECT_TRUE(harness_.Logged("no canvas to fade over"));
}

// Every scene of the game, built through its real builder, stands on the frame: one "Canvas", one
// back-key controller, and the three surviving instances.
class EveryGameScene : public test::SceneFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryGameScene, StandsOnTheFrame) {
    ASSERT_TRUE(Load(GetParam()));
    harness_.RunFrames(2);
    int canvases = 0, backKeys = 0;
    for (const GameObject* root : harness_.GetEngine().Roots()) {
        if (root->IsDestroyed()) continue;
        canvases += root->Name() == SceneFrame::kCanvasName ? 1 : 0;
        // Searches whole trees, inactive objects included, and so finds a controller that a
        // builder added somewhere besides the frame's own object. BackKeyObjects looks only at the
        // names of roots.
        backKeys += static_cast<int>(root->GetComponentsInChildren<AndroidBackButtonCtrl>(true).size());
    }
    EXPECT_EQ(canvases, 1);
    EXPECT_EQ(backKeys, 1);
    EXPECT_EQ(BackKeyObjects(), 1);
    EXPECT_NE(AudioManager::instance, nullptr);
    EXPECT_NE(ColorSet::instance, nullptr);
    EXPECT_NE(FadeOut::instance, nullptr);
}

// Each test is named after its scene, so a failure says which one broke. GoogleTest needs these
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, EveryGameScene, ::testing::ValuesIn(SceneNames::All),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace ryn
