// UI object helpers for the scene builders.
#include "scenes/UiBuilder.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "settings/AudioManager.h"

namespace ryn::UiBuilder {

// Makes UI objects under a parent and gives them image, text and button components. Helpers that
// take a Place go through Object for the anchoring and then add components to the result, while
// Filling stretches over the parent instead. ButtonObject joins the others: a placed object, a
// face that takes the touches, an optional label as its child, and last the click listener.
GameObject& Object(Engine& engine, std::string name, GameObject& parent, const Place& place) {
    GameObject& object = engine.CreateUIObject(std::move(name), &parent);
    RectTransform& rect = *object.GetRectTransform();
    // One point for both anchors keeps the size fixed when the parent is resized.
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

Text& AddText(GameObject& object, std::string text, const TextStyle& style) {
    Text& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    if (!style.key.empty()) label.SetLocalizationKey(style.key);
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.bold = style.bold;
    label.alignment = style.alignment;
    // A label lies over its button's face, so catching touches here would keep them from the face.
    label.raycastTarget = false;
    return label;
}

GameObject& TextObject(Engine& engine, std::string name, GameObject& parent, const Place& place, std::string text,
                       const TextStyle& style) {
    GameObject& object = Object(engine, std::move(name), parent, place);
    AddText(object, std::move(text), style);
    return object;
}

Button& AddButton(GameObject& object, std::function<void()> action, ButtonSound sound) {
    Button& button = object.AddComponent<Button>();
    // The listener owns the moved action, but whatever that action captured by reference must live
    // as long as the button can be clicked. An empty action is skipped, since calling an empty
    // std::function throws; the sound still plays.
    button.onClick.AddListener([action = std::move(action), sound] {
        if (sound == ButtonSound::Click) AudioManager::ButtonSound();
        if (action) action();
    });
    return button;
}

GameObject& ButtonObject(Engine& engine, const std::string& name, GameObject& parent, const Place& place,
                         const ButtonStyle& style, std::function<void()> action) {
    GameObject& object = Object(engine, name, parent, place);
    // The style is const, so touches are switched on in a copy of its face.
    ImageStyle face = style.face;
    face.catchesTouches = true;
    AddImage(object, face);
    if (!style.label.empty()) {
        // With no anchor or position given, the label sits centred on the face and is as large as
        // it.
        TextObject(engine, name + "Label", object, {.size = place.size}, style.label, style.text);
    }
    AddButton(object, std::move(action), style.sound);
    return object;
}

}  // namespace ryn::UiBuilder
