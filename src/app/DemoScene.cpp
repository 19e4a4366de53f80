// Builds the demo scene's objects and layout.
#include "app/DemoScene.h"

#include <string>

#include "app/DemoController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Text.h"
#include "scenes/SceneFrame.h"

namespace ryn {

namespace {

using namespace DemoLayout;

// Half of the 1080 x 1920 reference size. Passing it as a position gives an offset of zero, which
// is how children are centred in the button and the panel.
constexpr Vec2 kLayoutCenter{540, 960};
// Lines are placed in world units, where the reference height of 1920 pixels spans 10 units.
constexpr float kUnitsPerReferencePixel = 10.0f / 1920;

// UI children of the canvas are placed from its centre.
void Place(GameObject& object, Vec2 reference, Vec2 size) {
    // The object must come from CreateUIObject, as the rect is used without a null check. The
    // button's centre (540, 640) becomes the offset (0, -320).
    RectTransform* rect = object.GetRectTransform();
    rect->anchoredPosition = reference - kLayoutCenter;
    rect->SetSize(size);
}

// Corner radius and ring thickness are set whatever the shape, so one helper serves every
// ShapeKind. The object is returned so that callers can add components or keep its address.
GameObject& AddImage(Engine& engine, GameObject& parent, std::string name, ShapeKind shape, Vec2 at, Vec2 size,
                     Color color) {
    GameObject& object = engine.CreateUIObject(std::move(name), &parent);
    Image& image = object.AddComponent<Image>();
    image.shape = shape;
    image.color = color;
    image.cornerRadius = 36;
    image.ringThickness = 28;
    Place(object, at, size);
    return object;
}

GameObject& AddText(Engine& engine, GameObject& parent, std::string name, std::string text, Vec2 at, float size,
                    Color color = Colors::White) {
    GameObject& object = engine.CreateUIObject(std::move(name), &parent);
    Text& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    label.fontSize = size;
    label.color = color;
    // A label must not be a target for presses itself, or the one lying over the button could take
    // the press meant for it.
    label.raycastTarget = false;
    // The box height follows the font size: size 72 gets a box 1000 wide and 115.2 high.
    Place(object, at, {1000, size * 1.6f});
    return object;
}

void AddLine(Engine& engine, std::string name, float referenceY, LineMaterial material, Color from, Color to) {
    GameObject& object = engine.CreateObject(std::move(name));
    LineRenderer& line = object.AddComponent<LineRenderer>();
    // Reference height 1110 becomes (1110 - 960) * 10 / 1920 = 0.78125, and the half length of 420
    // becomes 2.1875. The object is not part of the canvas, so Place does not apply.
    const float y = (referenceY - kLayoutCenter.y) * kUnitsPerReferencePixel;
    const float half = kLineHalfLength * kUnitsPerReferencePixel;
    line.SetPosition(0, {-half, y, 0});
    line.SetPosition(1, {half, y, 0});
    line.startColor = from;
    line.endColor = to;
    line.SetWidths(0.12f);
    line.material = material;
}

// The three arrays are read with the same index and must keep the same order and length.
void AddShapes(Engine& engine, GameObject& canvas, DemoController& demo) {
    const ShapeKind kinds[] = {ShapeKind::Rect, ShapeKind::RoundedRect, ShapeKind::Circle, ShapeKind::Ring,
                               ShapeKind::Triangle};
    const char* names[] = {"Rect", "RoundedRect", "Circle", "Ring", "Triangle"};
    const Color colors[] = {
        {0.3f, 0.6f, 1, 1}, {0.6f, 0.4f, 1, 1}, kCircleColor, {0.3f, 0.9f, 0.5f, 1}, {1, 0.85f, 0.3f, 1}};
    for (int i = 0; i < 5; ++i) {
        // The third shape, index 2, sits exactly on kCircleCenter, with the others at x 140, 340,
        // 740 and 940. Reordering the kinds would move the circle away from the place its constant
        // names.
        const Vec2 at{kCircleCenter.x + (i - 2) * kShapeSpacing, kCircleCenter.y};
        GameObject& shape = AddImage(engine, canvas, names[i], kinds[i], at, {kShapeSize, kShapeSize}, colors[i]);
        if (kinds[i] == ShapeKind::Circle) demo.circle = &shape;
        if (kinds[i] == ShapeKind::Triangle) demo.triangle = &shape;
    }
}

void AddButton(Engine& engine, GameObject& canvas, DemoController& demo) {
    GameObject& object = AddImage(engine, canvas, "SoundButton", ShapeKind::RoundedRect, kButtonCenter, {560, 150},
                                  {0.2f, 0.45f, 0.85f, 1});
    // The listener holds the controller by reference, so the controller must live as long as the
    // button can be clicked. It sits on the canvas that is the button's parent.
    object.AddComponent<Button>().onClick.AddListener([&demo] { demo.OnButton(); });
    AddText(engine, object, "SoundButtonLabel", "Play a sound · 소리", kLayoutCenter, 56);
    // The counter is a child of the canvas, not of the button, and lies 150 below the button's
    // centre, at (540, 490).
    demo.clickLabel = &AddText(engine, canvas, "Clicks", "Clicks: 0", kButtonCenter - Vec2{0, 150}, 44);
}

void AddPanel(Engine& engine, GameObject& canvas, DemoController& demo) {
    GameObject& panel = engine.CreateUIObject("BackPanel", &canvas);
    Place(panel, kPanelCenter, kPanelSize);
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    // The panel starts invisible and lets presses through. Both settings are on the group, so the
    // card and text below need none of their own.
    group.alpha = 0;
    group.blocksRaycasts = false;
    AddImage(engine, panel, "BackPanelCard", ShapeKind::RoundedRect, kLayoutCenter, kPanelSize, kPanelColor);
    AddText(engine, panel, "BackPanelText", "Back key · 뒤로 키", kLayoutCenter, 60, {0.1f, 0.1f, 0.1f, 1});
    demo.panel = &group;
}

}  // namespace

void BuildDemoScene(Engine& engine) {
    engine.GetCamera().backgroundColor = kBackground;
    AddLine(engine, "SolidLine", kSolidLineY, LineMaterial::Solid, {1, 0.4f, 0.4f, 1}, {0.4f, 0.6f, 1, 1});
    AddLine(engine, "DottedLine", kDottedLineY, LineMaterial::Dotted, Colors::White, Colors::White);

    GameObject& canvas = engine.CreateUIObject(SceneFrame::kCanvasName);
    canvas.AddComponent<Canvas>();
    // The controller has to exist before the shapes, button and panel are added, because those
    // helpers store their objects in its fields.
    DemoController& demo = canvas.AddComponent<DemoController>();
    AddText(engine, canvas, "Title", "Ryn · SDL backend", {540, 1780}, 72);
    AddText(engine, canvas, "Korean", "안녕하세요, 린!", kKoreanCenter, 64, {0.8f, 0.9f, 1, 1});
    AddShapes(engine, canvas, demo);
    AddButton(engine, canvas, demo);
    AddText(engine, canvas, "Hint", "Esc: back key", {540, 90}, 36, {0.6f, 0.6f, 0.7f, 1});
    AddPanel(engine, canvas, demo);
}

}  // namespace ryn
