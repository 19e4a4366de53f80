// Small helpers the scene builders share to make UI objects: an image or text placed by anchor,
// position and size, in reference pixels.
#pragma once

#include <string>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace ryn {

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

// A UI object anchored at `anchor` of its parent, its centre `position` away from there.
GameObject& Object(Engine& engine, std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size);
// A UI object stretched over its whole parent.
GameObject& Filling(Engine& engine, std::string name, GameObject& parent);

// Gives `object` an image of this shape and colour; it catches touches only when asked to.
Image& AddImage(GameObject& object, ShapeKind shape, Color color, bool catchesTouches = false);
GameObject& ImageObject(Engine& engine, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
                        Vec2 size, ShapeKind shape, Color color);

// Gives `object` a text that never catches touches.
Text& AddText(GameObject& object, std::string text, float fontSize, Color color, bool bold = false);
GameObject& TextObject(Engine& engine, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
                       Vec2 size, std::string text, float fontSize, Color color, bool bold = false);

}  // namespace UiBuilder
}  // namespace ryn
