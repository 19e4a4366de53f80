// Building the pause pop-up.
#include "scenes/PausePanel.h"

#include "engine/GameObject.h"
#include "flow/PauseController.h"
#include "scenes/PopupPanel.h"

namespace ryn {

// The returned controller is the component on the panel itself, so a caller reaches the panel
// through its GetGameObject, for instance to register it with the back button.
PauseController& PausePanel::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                   std::function<void()> openSettings) {
    GameObject& panel = *PopupPanel::Build(engine, canvas, PopupId::Pause, kName, theme,
                                           {.size = {860, 820}, .titleKey = "Paused", .titleY = 280})
                             .panel;
    // Added before the buttons, whose actions capture it by reference. Those buttons are built
    // under the same panel that carries the controller.
    PauseController& pause = panel.AddComponent<PauseController>();
    PopupPanel::Button(engine, panel, "Resume", theme, {.y = 110, .labelKey = "Resume"}, [&pause] { pause.Close(); });
    PopupPanel::Button(engine, panel, "PauseLevels", theme, {.y = -70, .labelKey = "Levels", .primary = false},
                       [&pause] { pause.Back(); });
    // No sound is given here because `openSettings` plays one itself; a sound on the button as
    // well would be heard twice.
    PopupPanel::Button(engine, panel, "PauseSettings", theme,
                       {.y = -250, .labelKey = "Settings", .primary = false, .sound = nullptr},
                       std::move(openSettings));
    return pause;
}

}  // namespace ryn
