// The common shape of a pop-up's panel: built at its parked position from the pop-up table, with a
// dimming backdrop that keeps touches off whatever lies behind, a rounded card in the theme's panel
// colour, a title, and wide buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "scenes/UiBuilder.h"
#include "state/PopupTable.h"

namespace ryn {

class Engine;
class GameObject;
struct PlayTheme;

struct PopupPanelStyle {
    Vec2 size{860, 820};
    std::string title{};  // English text, also its string-table key unless titleKey is given
    std::string titleKey{};
    float titleY = 260;
};

struct PopupButtonStyle {
    float y = 0;
    std::string label{};  // English text and string-table key
    bool primary = true;  // the accent colour; else the quiet button colour
    float width = 560;
    float x = 0;
    UiBuilder::ButtonSound sound = UiBuilder::ButtonSound::Click;  // None when the action clicks itself
};

struct PopupPanelObjects {
    GameObject* panel = nullptr;  // moved by the pop-up table
    GameObject* card = nullptr;   // the card's background image
};

namespace PopupPanel {

PopupPanelObjects Build(Engine& engine, GameObject& canvas, PopupId id, const std::string& name,
                        const PlayTheme& theme, const PopupPanelStyle& style);
// A button on the panel; the button helper plays the button sound before `action`.
GameObject& Button(Engine& engine, GameObject& panel, const std::string& name, const PlayTheme& theme,
                   const PopupButtonStyle& style, std::function<void()> action);

}  // namespace PopupPanel
}  // namespace ryn
