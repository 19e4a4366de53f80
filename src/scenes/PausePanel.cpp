// Building the pause pop-up.
#include "scenes/PausePanel.h"

#include "engine/GameObject.h"
#include "flow/PauseController.h"
#include "scenes/PopupPanel.h"

namespace ryn {

PauseController& PausePanel::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                   std::function<void()> openSettings) {
    GameObject& panel = *PopupPanel::Build(engine, canvas, PopupId::Pause, kName, theme,
                                           {.size = {860, 820}, .title = "Paused", .titleY = 280})
                             .panel;
    PauseController& pause = panel.AddComponent<PauseController>();
    PopupPanel::Button(engine, panel, "Resume", theme, {.y = 110, .label = "Resume"}, [&pause] { pause.Close(); });
    PopupPanel::Button(engine, panel, "PauseLevels", theme, {.y = -70, .label = "Levels", .primary = false},
                       [&pause] { pause.Back(); });
    PopupPanel::Button(engine, panel, "PauseSettings", theme,
                       {.y = -250, .label = "Settings", .primary = false, .sound = UiBuilder::ButtonSound::None},
                       std::move(openSettings));
    return pause;
}

}  // namespace ryn
