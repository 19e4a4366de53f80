// What a frame shows, flattened: the engine walks the scene in hierarchy order and emits these items
// in world units; a backend (SDL, or a test) only turns them into pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace ryn {

enum class ShapeKind { Rect, RoundedRect, Circle, Ring, Triangle, Sprite };
enum class LineMaterial { Solid, Dotted };
enum class TextAlign { Left, Center, Right };

// A filled shape centred at `center`, `size` wide and high before rotation (world units).
struct ShapeItem {
    ShapeKind kind = ShapeKind::Rect;
    Vec2 center;
    Vec2 size;
    float rotationDeg = 0;    // counter-clockwise about the view axis
    Color color;              // alpha already multiplied by enclosing canvas groups
    float cornerRadius = 0;   // RoundedRect, world units
    float ringThickness = 0;  // Ring, world units
    std::string sprite;       // Sprite: the sprite id
};

struct TextItem {
    std::string text;    // UTF-8
    Vec2 center;         // centre of the text's box
    Vec2 boxSize;        // the box the text is laid out in
    float fontSize = 1;  // glyph height, world units
    float rotationDeg = 0;
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

struct LineItem {
    Vec2 from, to;
    Color fromColor, toColor;
    float fromWidth = 0.1f, toWidth = 0.1f;  // world units
    LineMaterial material = LineMaterial::Solid;
};

struct DrawItem {
    enum class Kind { Shape, Text, Line } kind = Kind::Shape;
    ShapeItem shape;
    TextItem text;
    LineItem line;
};

// One frame: the camera's view and everything in it, back to front.
struct DrawList {
    Color background = Colors::Black;
    Vec2 cameraCenter;        // world point at the centre of the screen
    float cameraHeight = 10;  // world units spanned by the screen's height
    std::vector<DrawItem> items;

    void Clear() { items.clear(); }
};

}  // namespace ryn
