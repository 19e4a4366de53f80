// Building the pause pop-up.
#include "scenes/PausePanel.h"

#include "engine/GameObject.h"
#include "flow/PauseController.h"
#include "scenes/PopupPanel.h"

namespace ryn {

PauseController& PausePanel::Build(Engine& engine, GameObject& canvas, const PlayTheme& theme) {
    GameObject& panel = *PopupPanel::Build(engine, canvas, PopupId::Pause, kName, theme,
                                           {.size = {860, 640}, .title = "Paused", .titleY = 190})
                             .panel;
    PauseController& pause = panel.AddComponent<PauseController>();
    PopupPanel::Button(engine, panel, "Resume", theme, {.y = 20, .label = "Resume"}, [&pause] { pause.Close(); });
    PopupPanel::Button(engine, panel, "PauseLevels", theme, {.y = -160, .label = "Levels", .primary = false},
                       [&pause] { pause.Back(); });
    return pause;
}

}  // namespace ryn
