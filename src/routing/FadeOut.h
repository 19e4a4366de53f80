// The fade between scenes: a plate in the theme's colour fades in over the scene's root canvas for
// `fadeOutDuration` seconds, and once it is opaque the next scene is loaded. One instance lives for
// the whole run; the plate belongs to the scene being left and goes with it. While a fade runs,
// further requests are ignored (and logged), so a double tap starts one transition.
#pragma once

#include <string>

#include "engine/ObjectRef.h"
#include "engine/SingleInstance.h"

namespace ryn {

class Engine;

class FadeOut final : public SingleInstance<FadeOut, Lifetime::Run> {
public:
    static constexpr const char* kObjectName = "FadeOut";

    std::string m_LevelName;  // the scene to load; empty when loading by index
    int m_LevelIndex = 0;
    bool m_Fading = false;
    float fadeOutDuration = 0.2f;
    ObjectRef sceneCanvas;  // the root canvas of the scene in view, handed over by the scene's frame

    // The instance, created on a new surviving object named "FadeOut" when there is none.
    static FadeOut& Instance(Engine& engine);
    static bool Fading() { return instance != nullptr && instance->m_Fading; }
    static void LoadScene(Engine& engine, const std::string& aLevelName);
    static void LoadScene(Engine& engine, int aLevelIndex);

    void Update() override;

private:
    void Request(std::string levelName, int levelIndex);
    void StartFade();
    void Finish();

    ObjectRef plate_;
};

}  // namespace ryn
