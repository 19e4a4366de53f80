// The common shape of a pop-up's panel: built at its parked position from the pop-up table, with a
// dimming backdrop that keeps touches off whatever lies behind, a rounded card in the theme's panel
// colour (or another role), a title, and wide buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/UiBuilder.h"
#include "settings/AudioManager.h"
#include "state/PopupTable.h"
#include "state/ThemePalette.h"

namespace ryn {

class Engine;
class GameObject;

struct PopupPanelStyle {
    Vec2 size{860, 820};
    std::string titleKey{};  // none: no title
    float titleY = 260;      // from `titleAnchor` of the panel
    Vec2 titleAnchor = UiBuilder::Center;
    ThemePalette::Role card = &ThemePalette::panel;  // the card's colour
};

struct PopupButtonStyle {
    float y = 0;
    std::string labelKey{};
    bool primary = true;  // the accent colour; else the quiet button colour
    float width = 560;
    float x = 0;
    UiBuilder::ClickSound sound = AudioManager::ButtonSound;  // none when the action clicks itself
};

struct PopupPanelObjects {
    GameObject* panel = nullptr;  // moved by the pop-up table
    GameObject* card = nullptr;   // the card's background image
};

namespace PopupPanel {

PopupPanelObjects Build(Engine& engine, GameObject& canvas, PopupId id, const std::string& name,
                        const ThemePalette& theme, const PopupPanelStyle& style);
// A button on the panel: the button sound (unless `style.sound` is none), then `action`.
GameObject& Button(Engine& engine, GameObject& panel, const std::string& name, const ThemePalette& theme,
                   const PopupButtonStyle& style, std::function<void()> action);

}  // namespace PopupPanel
}  // namespace ryn
