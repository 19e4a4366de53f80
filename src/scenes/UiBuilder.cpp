// UI object helpers for the scene builders.
#include "scenes/UiBuilder.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace ryn::UiBuilder {

GameObject& Object(Engine& engine, std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& object = engine.CreateUIObject(std::move(name), &parent);
    RectTransform& rect = *object.GetRectTransform();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.SetSize(size);
    return object;
}

GameObject& Filling(Engine& engine, std::string name, GameObject& parent) {
    GameObject& object = engine.CreateUIObject(std::move(name), &parent);
    object.GetRectTransform()->FillParent();
    return object;
}

Image& AddImage(GameObject& object, ShapeKind shape, Color color, bool catchesTouches) {
    Image& image = object.AddComponent<Image>();
    image.shape = shape;
    image.color = color;
    image.raycastTarget = catchesTouches;
    return image;
}

GameObject& ImageObject(Engine& engine, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
                        Vec2 size, ShapeKind shape, Color color) {
    GameObject& object = Object(engine, std::move(name), parent, anchor, position, size);
    AddImage(object, shape, color);
    return object;
}

Text& AddText(GameObject& object, std::string text, float fontSize, Color color, bool bold) {
    Text& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.raycastTarget = false;
    return label;
}

GameObject& TextObject(Engine& engine, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
                       Vec2 size, std::string text, float fontSize, Color color, bool bold) {
    GameObject& object = Object(engine, std::move(name), parent, anchor, position, size);
    AddText(object, std::move(text), fontSize, color, bold);
    return object;
}

}  // namespace ryn::UiBuilder
