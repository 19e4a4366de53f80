// Building the frame every scene stands on.
#include "scenes/SceneFrame.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "flow/AndroidBackButtonCtrl.h"
#include "linepuzzle/ColorSet.h"
#include "routing/FadeOut.h"
#include "settings/AudioManager.h"
#include "state/OwnLevel.h"
#include "state/DailyPlay.h"
#include "state/SceneNames.h"

namespace ryn {

namespace {

// The single instances are made once and then survive; a scene never makes a duplicate to discard.
// One made here becomes `instance` only when it wakes, after the builder.
template <class T>
T& EnsureInstance(Engine& engine, const char* name) {
    if (T::instance != nullptr) return *T::instance;
    return engine.CreateObject(name).template AddComponent<T>();
}

}  // namespace

SceneFrameObjects SceneFrame::Build(Engine& engine, const SceneFrameOptions& options) {
    // A day's level is played only in the play scene: any other scene ends that play.
    if (engine.ActiveSceneName() != SceneNames::Play) DailyPlay::End();
    SceneFrameObjects frame;
    if (!options.keepsOwnLevel) OwnLevel::Reset();
    frame.theme = &ThemePalette::Current();
    engine.GetCamera().backgroundColor = frame.theme->*options.background;
    EnsureInstance<AudioManager>(engine, "AudioManager");
    EnsureInstance<ColorSet>(engine, "ColorSet");
    FadeOut& fade = EnsureInstance<FadeOut>(engine, FadeOut::kObjectName);

    frame.canvas = &engine.CreateUIObject(kCanvasName);
    frame.canvas->AddComponent<Canvas>().expand = true;
    fade.sceneCanvas = frame.canvas;
    frame.backKey = &engine.CreateObject(kBackKeyName);
    frame.back = &frame.backKey->AddComponent<AndroidBackButtonCtrl>();
    frame.back->SceneToGo = options.sceneToGo;
    return frame;
}

}  // namespace ryn
