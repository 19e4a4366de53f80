// UI object helpers for the builders.
#include "engine/UiBuilder.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace ryn::UiBuilder {

namespace {

// Visitor for a Label, with one overload for each alternative the variant holds. It keeps only a
// reference to the text, so it must not outlive it; AddText uses it as a temporary.
struct Show {
    Text& text;
    void operator()(const Words& words) const { text.SetLocalizationKey(words.key, words.args); }
    void operator()(const Sign& sign) const { text.SetText(sign.text); }
};

}  // namespace

// A default-made Label holds Words with an empty key, as Words is the variant's first alternative,
// so a style that sets no label counts as empty.
bool IsEmpty(const Label& label) {
    if (const Words* words = std::get_if<Words>(&label)) return words->key.empty();
    // Relies on Label having just two alternatives: with a third, std::get would throw here.
    return std::get<Sign>(label).text.empty();
}

GameObject& Object(Engine& engine, std::string name, GameObject& parent, const Place& place) {
    GameObject& object = engine.CreateUIObject(std::move(name), &parent);
    RectTransform& rect = *object.GetRectTransform();
    // Both anchors take the same point, so the extent comes from SetSize below and not from a span
    // between the anchors.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.anchoredPosition = place.position;
    rect.SetSize(place.size);
    return object;
}

GameObject& Filling(Engine& engine, std::string name, GameObject& parent) {
    GameObject& object = engine.CreateUIObject(std::move(name), &parent);
    object.GetRectTransform()->FillParent();
    return object;
}

Image& AddImage(GameObject& object, const ImageStyle& style) {
    Image& image = object.AddComponent<Image>();
    image.shape = style.shape;
    image.color = style.color;
    image.cornerRadius = style.cornerRadius;
    image.raycastTarget = style.catchesTouches;
    return image;
}

GameObject& ImageObject(Engine& engine, std::string name, GameObject& parent, const Place& place,
                        const ImageStyle& style) {
    GameObject& object = Object(engine, std::move(name), parent, place);
    AddImage(object, style);
    return object;
}

Text& AddText(GameObject& object, const Label& label, const TextStyle& style) {
    Text& text = object.AddComponent<Text>();
    std::visit(Show{text}, label);
    text.fontSize = style.fontSize;
    text.color = style.color;
    text.bold = style.bold;
    text.alignment = style.alignment;
    // ButtonObject lays its label over the face, so a text that caught touches would lie in the
    // way of the button's own image.
    text.raycastTarget = false;
    return text;
}

GameObject& TextObject(Engine& engine, std::string name, GameObject& parent, const Place& place, const Label& label,
                       const TextStyle& style) {
    GameObject& object = Object(engine, std::move(name), parent, place);
    AddText(object, label, style);
    return object;
}

Button& AddButton(GameObject& object, std::function<void()> action, ClickSound sound) {
    Button& button = object.AddComponent<Button>();
    // The listener owns both functions, but whatever they capture by reference must still live
    // when a click comes.
    button.onClick.AddListener([action = std::move(action), sound = std::move(sound)] {
        // Calling an empty std::function throws, so either one may be left out.
        if (sound) sound();
        if (action) action();
    });
    return button;
}

GameObject& ButtonObject(Engine& engine, const std::string& name, GameObject& parent, const Place& place,
                         const ButtonStyle& style, std::function<void()> action) {
    // The name is copied, not moved, because the label's name is built from it further down.
    GameObject& object = Object(engine, name, parent, place);
    ImageStyle face = style.face;
    // Set on a copy, since the style is const and an ImageStyle does not catch touches by default.
    face.catchesTouches = true;
    AddImage(object, face);
    // The label's place gives only a size, so it sits centred with no offset and matches the face:
    // a 640 x 160 button gets a 640 x 160 label.
    if (!IsEmpty(style.label))
        TextObject(engine, name + "Label", object, {.size = place.size}, style.label, style.text);
    AddButton(object, std::move(action), style.sound);
    return object;
}

GameObject& PillButton(Engine& engine, const std::string& name, GameObject& parent, const Place& place,
                       const PillStyle& style, std::function<void()> action) {
    // A place 160 high gives a corner radius of 80, which makes the short ends half circles.
    return ButtonObject(
        engine, name, parent, place,
        {.face = {.shape = ShapeKind::RoundedRect, .color = style.fill, .cornerRadius = place.size.y / 2},
         .label = style.label,
         .text = {.fontSize = style.fontSize, .color = style.ink, .bold = true},
         .sound = style.sound},
        std::move(action));
}

}  // namespace ryn::UiBuilder
