// The settings panel: five on/off toggles (effects, music, colour-blind mode, automatic reset,
// notifications), the white/black theme and the way to the language panel. Every tap is stored at
// once; the panel has no confirm or cancel. The main menu and the play screen carry it; on the main
// menu a theme flip invokes themeChanged, whose listener (the menu's theme painter) recolours the menu
// at once; on the play screen a theme or colour-blind flip restarts the level half a second later.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Signal.h"
#include "settings/PlayReload.h"

namespace ryn {

class SettingsController final : public Component {
public:
    // Per toggle, the image that takes the on/off colour and the text that reads "On" or "Off".
    ObjectRef Effect_img, Effect_text;
    ObjectRef BGM_img, BGM_text;
    ObjectRef ColorBlind_img, ColorBlind_text;
    ObjectRef AutoReset_img, AutoReset_text;
    ObjectRef Noti_img, Noti_text;
    ObjectRef Theme_img, Theme_text;
    ObjectRef panel;          // the object shown and parked; this component's own object when unset
    SceneChange changeScene;  // the fade; a direct load when unset
    Signal themeChanged;      // a theme flip on the main menu, after the panel's own repaint

    void Settings();
    void Close();
    void Effect();
    void BGM();
    void ColorBlind();
    void AutoReset();
    void Noti();
    void Theme();
    void Language();

private:
    // Flips the stored 0/1 setting under `key` (read with `fallback`) and shows it; returns the new state.
    bool Flip(std::string_view key, int fallback, const ObjectRef& image, const ObjectRef& text);
    void ShowThemeValue(int value);
    void ReloadIfPlaying();
    GameObject& Panel();
};

}  // namespace ryn
