// The helpers every UI builder uses to make objects, from the scenes down to the house ads: placed by
// anchor, position and size in reference pixels, styled by small option structs written with
// designated initialisers:
//
//   UiBuilder::TextObject(engine, "Caption", canvas, {.anchor = TopCenter, .position = {0, -300},
//                         .size = {900, 200}}, Words{"ShareCaption"}, {.fontSize = 50, .color = theme.text});
//   UiBuilder::PillButton(engine, "Play", canvas, {.position = {0, 40}, .size = {640, 160}},
//                         {.fill = theme.accent, .label = Words{"Play"}, .fontSize = 64}, [] { ... });
//
// Every word shown comes from the string tables: a text is given its key, never its English.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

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

// Words of a string table: the text of `key` in the current language, "{0}", "{1}"... filled by `args`.
struct Words {
    std::string key;
    std::vector<std::string> args{};
};
// What is no word of any language (digits, symbols, the coin count, a language's own name), or a
// text its controller writes later: shown as written.
struct Sign {
    std::string text;
};
using Label = std::variant<Words, Sign>;

bool IsEmpty(const Label& label);

struct ImageStyle {
    ShapeKind shape = ShapeKind::Rect;
    Color color = Colors::White;
    float cornerRadius = 0;  // RoundedRect only
    bool catchesTouches = false;
};

struct TextStyle {
    float fontSize = 48;
    Color color = Colors::Black;
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
};

// A button's sound: played on a click before its action; none when the action sounds for itself.
using ClickSound = std::function<void()>;

struct ButtonStyle {
    ImageStyle face{};  // always catches touches, whatever `catchesTouches` says
    Label label{};      // none: a face without a label
    TextStyle text{.fontSize = 56, .color = Colors::White, .bold = true};
    ClickSound sound{};
};

// The game's rounded button: a face whose corners are half its height, with a bold label.
struct PillStyle {
    Color fill = Colors::White;
    Label label{};
    Color ink = Colors::White;
    float fontSize = 56;
    ClickSound sound{};
};

// A UI object at `place` under `parent`.
GameObject& Object(Engine& engine, std::string name, GameObject& parent, const Place& place);
// A UI object stretched over its whole parent.
GameObject& Filling(Engine& engine, std::string name, GameObject& parent);

Image& AddImage(GameObject& object, const ImageStyle& style);
GameObject& ImageObject(Engine& engine, std::string name, GameObject& parent, const Place& place,
                        const ImageStyle& style);

// Texts never catch touches.
Text& AddText(GameObject& object, const Label& label, const TextStyle& style);
GameObject& TextObject(Engine& engine, std::string name, GameObject& parent, const Place& place, const Label& label,
                       const TextStyle& style);

// Makes `object` a button: on a click, `sound` (when given), then `action`.
Button& AddButton(GameObject& object, std::function<void()> action, ClickSound sound = {});
// A button with its face and, unless `style.label` is empty, a label object named name + "Label".
GameObject& ButtonObject(Engine& engine, const std::string& name, GameObject& parent, const Place& place,
                         const ButtonStyle& style, std::function<void()> action);
GameObject& PillButton(Engine& engine, const std::string& name, GameObject& parent, const Place& place,
                       const PillStyle& style, std::function<void()> action);

}  // namespace UiBuilder
}  // namespace ryn
