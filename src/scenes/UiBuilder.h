// The helpers every scene builder uses to make UI objects: placed by anchor, position and size in
// reference pixels, styled by small option structs written with designated initialisers:
//
//   UiBuilder::TextObject(engine, "Title", canvas, {.anchor = TopCenter, .position = {0, -300},
//                         .size = {900, 200}}, "Ryn", {.fontSize = 160, .color = theme.text, .bold = true});
//   UiBuilder::ButtonObject(engine, "Play", canvas, {.position = {0, -200}, .size = {560, 150}},
//                           {.face = {.color = theme.accent}, .label = "Play"}, [] { ... });
//
// A button made here plays the button sound, then runs its action.
#pragma once

#include <functional>
#include <string>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace ryn {

class Button;
class Engine;
class GameObject;
class Image;
class Text;

namespace UiBuilder {

// Common anchors of the parent's rect.
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 TopCenter{0.5f, 1};
inline constexpr Vec2 BottomCenter{0.5f, 0};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};

// Where an object sits: its centre `position` away from `anchor` of its parent, `size` big.
struct Place {
    Vec2 anchor = Center;
    Vec2 position{};
    Vec2 size{};
};

struct ImageStyle {
    ShapeKind shape = ShapeKind::Rect;
    Color color = Colors::White;
    float cornerRadius = 0;        // RoundedRect only
    bool catchesTouches = false;
};

struct TextStyle {
    float fontSize = 48;
    Color color = Colors::Black;
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
    std::string key{};  // localisation key; the given text is shown while it has no translation
};

enum class ButtonSound { Click, None };

struct ButtonStyle {
    ImageStyle face{};    // always catches touches, whatever `catchesTouches` says
    std::string label{};  // none: a face without a label
    TextStyle text{.fontSize = 56, .color = Colors::White, .bold = true};
    ButtonSound sound = ButtonSound::Click;
};

// A UI object at `place` under `parent`.
GameObject& Object(Engine& engine, std::string name, GameObject& parent, const Place& place);
// A UI object stretched over its whole parent.
GameObject& Filling(Engine& engine, std::string name, GameObject& parent);

Image& AddImage(GameObject& object, const ImageStyle& style);
GameObject& ImageObject(Engine& engine, std::string name, GameObject& parent, const Place& place,
                        const ImageStyle& style);

// Texts never catch touches.
Text& AddText(GameObject& object, std::string text, const TextStyle& style);
GameObject& TextObject(Engine& engine, std::string name, GameObject& parent, const Place& place, std::string text,
                       const TextStyle& style);

// Makes `object` a button: on a click, the button sound (unless ButtonSound::None), then `action`.
Button& AddButton(GameObject& object, std::function<void()> action, ButtonSound sound = ButtonSound::Click);
// A button with its face and, when `style.label` is set, a label object named name + "Label".
GameObject& ButtonObject(Engine& engine, const std::string& name, GameObject& parent, const Place& place,
                         const ButtonStyle& style, std::function<void()> action);

}  // namespace UiBuilder
}  // namespace ryn
