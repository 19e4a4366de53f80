// The fade plate, its tween and the load at the end of it.
#include "routing/FadeOut.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Tweens.h"
#include "state/ThemePalette.h"

namespace ryn {

namespace {

std::string Describe(const std::string& name, int index) {
    return name.empty() ? "scene #" + std::to_string(index) : "\"" + name + "\"";
}

}  // namespace

FadeOut& FadeOut::Instance(Engine& engine) {
    if (instance == nullptr) engine.CreateObject(kObjectName).AddComponent<FadeOut>();
    return *instance;
}

void FadeOut::LoadScene(Engine& engine, const std::string& aLevelName) { Instance(engine).Request(aLevelName, 0); }

void FadeOut::LoadScene(Engine& engine, int aLevelIndex) { Instance(engine).Request({}, aLevelIndex); }

void FadeOut::Request(std::string levelName, int levelIndex) {
    if (m_Fading) {
        GetEngine().GetLog().Info("fading to " + Describe(m_LevelName, m_LevelIndex) + " already; the request for " +
                                  Describe(levelName, levelIndex) + " is ignored");
        return;
    }
    // Fading to a scene this build lacks would leave the screen covered.
    if (!levelName.empty() && !GetEngine().HasScene(levelName)) {
        GetEngine().GetLog().Warning("no scene named " + Describe(levelName, levelIndex) + " to fade to");
        return;
    }
    m_LevelName = std::move(levelName);
    m_LevelIndex = levelIndex;
    StartFade();
}

void FadeOut::StartFade() {
    Engine& engine = GetEngine();
    GameObject* canvas = sceneCanvas.Get();
    if (canvas == nullptr) {
        engine.GetLog().Warning("no canvas to fade over; loading " + Describe(m_LevelName, m_LevelIndex) + " at once");
        Finish();
        return;
    }
    m_Fading = true;
    GameObject& plate = engine.CreateUIObject(kObjectName, canvas);
    RectTransform& rect = *plate.GetRectTransform();
    rect.anchoredPosition = {0, 0};
    rect.FillParent();
    plate.GetTransform().SetLocalScale({1, 1, 1});
    Image& image = plate.AddComponent<Image>();
    image.raycastTarget = true;  // the scene being left takes no more taps
    const Color c = ThemePalette::Current().plainBackground;
    image.color = WithAlpha(c, 0);
    plate_ = &plate;
    TweenValue(plate, WithAlpha(c, 0), WithAlpha(c, 1), fadeOutDuration, [&image](Color step) { image.color = step; })
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            m_Fading = false;
            Finish();
        });
}

void FadeOut::Finish() {
    if (m_LevelName.empty()) {
        GetEngine().LoadScene(m_LevelIndex);
    } else {
        GetEngine().LoadScene(m_LevelName);
    }
}

// A plate removed before it was opaque (a direct load took over) would leave the fade running forever.
void FadeOut::Update() {
    if (m_Fading && !plate_) {
        m_Fading = false;
        GetEngine().GetLog().Info("the fade to " + Describe(m_LevelName, m_LevelIndex) +
                                  " was cut short by a scene load");
    }
}

}  // namespace ryn
