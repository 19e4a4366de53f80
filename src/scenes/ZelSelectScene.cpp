// Building the block level list and setting its controller's references.
#include "scenes/ZelSelectScene.h"

#include <string>

#include "blockpuzzle/Zel_SelectLevelController.h"
#include "blockrules/ZelData.h"
#include "engine/Animation.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "routing/FadeOut.h"
#include "scenes/MarkerClips.h"
#include "scenes/SceneFrame.h"
#include "scenes/SharedControls.h"
#include "scenes/ZelLayout.h"
#include "settings/AudioManager.h"
#include "state/SceneNames.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

using namespace ZelLayout;

namespace {

// Assembles the level list. Build makes the controller first, because the level buttons and the
// full game's button call it through captured references, then adds one button per level and hands
// the list, the two reward marks and the full game's button to the controller. ButtonCentre alone
// computes the grid, for buttons and reward marks alike, so the marks follow their buttons when
// the layout changes.
constexpr Color kGold = Color::FromBytes(255, 196, 40);
constexpr float kFaceCorner = 44;
// Light plates with dark numbers in both themes, so a locked plate (dark grey) always stands out.
constexpr Color kPlate = Colors::White;
constexpr Color kNumber = Color::FromBytes(50, 50, 50);

// Levels count from 1, cells from 0, filled row by row from the top. With 4 columns, for example,
// level 6 is cell 5, so column 1 of row 1: x = (1 - 1.5) * kListSpacing and y = -kListTopY -
// kListSpacing.
Vec2 ButtonCentre(int n) {
    const int i = n - 1;
    const float x = (static_cast<float>(i % kListColumns) - (kListColumns - 1) / 2.0f) * kListSpacing;
    // The division is done in integers before the cast, which gives the whole row number; casting
    // first would make each row slope.
    const float y = -kListTopY - static_cast<float>(i / kListColumns) * kListSpacing;
    return {x, y};
}

// Button n: its face (image 2n - 1 of the list), an inner plate (image 2n), its number (text 2n - 2)
// and its marker (text 2n - 1), in this hierarchy order.
void LevelButton(Engine& engine, GameObject& list, const ThemePalette& theme, int n,
                 Zel_SelectLevelController& controller) {
    // Every button is created with the same name, "Level", in the order of the levels.
    GameObject& button = UiBuilder::Object(
        engine, "Level", list,
        {.anchor = UiBuilder::TopCenter, .position = ButtonCentre(n), .size = {kListButton, kListButton}});
    UiBuilder::AddImage(button, {.shape = ShapeKind::RoundedRect,
                                 .color = theme.buttonFill,
                                 .cornerRadius = kFaceCorner,
                                 .catchesTouches = true});
    // The name is read when the button is pressed, not now, so SelectLevel receives whatever name
    // the object has by then.
    UiBuilder::AddButton(
        button, [&controller, &button] { controller.SelectLevel(button.Name()); }, AudioManager::ButtonSound);
    // The plate is 28 smaller than the face, which leaves a rim of 14 on each side in the face's
    // colour.
    UiBuilder::ImageObject(engine, "Plate", button, {.size = {kListButton - 28, kListButton - 28}},
                           {.shape = ShapeKind::RoundedRect, .color = kPlate, .cornerRadius = kFaceCorner - 10});
    // Number must be created before Marker to keep the text order given above: for level 3 the
    // number is text 4 and the marker text 5.
    UiBuilder::TextObject(engine, "Number", button, {.position = {0, 8}, .size = {160, 110}}, Sign{""},
                          {.fontSize = 80, .color = kNumber, .bold = true});
    UiBuilder::TextObject(engine, "Marker", button, {.position = {0, -62}, .size = {120, 60}}, Sign{""},
                          {.fontSize = 46, .color = theme.accent, .bold = true});
}

// Sits over the button's upper right corner, 10 inside both edges. It hangs on the canvas, not on
// the list, so its image and text do not disturb the list's numbering.
GameObject& RewardMark(Engine& engine, GameObject& canvas, const ThemePalette& theme, int level) {
    const Vec2 at = ButtonCentre(level) + Vec2{kListButton / 2 - 10, kListButton / 2 - 10};
    GameObject& mark = UiBuilder::ImageObject(engine, "RewardLevel" + std::to_string(level), canvas,
                                              {.anchor = UiBuilder::TopCenter, .position = at, .size = {110, 64}},
                                              {.shape = ShapeKind::RoundedRect, .color = kGold, .cornerRadius = 32});
    UiBuilder::TextObject(engine, "Coins", mark, {.size = {110, 64}}, Sign{"+5"},
                          {.fontSize = 40, .color = theme.panelText, .bold = true});
    // The mark overlaps its button; not blocking touches lets a press on that corner reach the
    // button.
    mark.AddComponent<CanvasGroup>().blocksRaycasts = false;
    return mark;
}

}  // namespace

void ZelSelectScene::Build(Engine& engine) {
    const SceneFrameObjects frame = SceneFrame::Build(engine, {.sceneToGo = SceneNames::Main});
    const ThemePalette& theme = *frame.theme;
    GameObject& canvas = *frame.canvas;
    GameObject& controllerObject = engine.CreateObject("Zel_SelectLevelController");
    Zel_SelectLevelController& controller = controllerObject.AddComponent<Zel_SelectLevelController>();

    SharedControls::BackButton(engine, "Back", canvas, theme, UiBuilder::TopCenter, {kBackButtonX, kRow0Y},
                               [&engine] { FadeOut::LoadScene(engine, SceneNames::Main); });
    UiBuilder::TextObject(engine, "Title", canvas,
                          {.anchor = UiBuilder::TopCenter, .position = {0, -300}, .size = {900, 140}},
                          Words{"ZelSelectTitle"}, {.fontSize = 90, .color = theme.text, .bold = true});

    GameObject& list = UiBuilder::Filling(engine, "Levels20", canvas);
    // This clear image takes index 0 among the list's images, so level 1's face is image 1 and its
    // plate image 2. Without it every image index would shift by one. The list has no text of its
    // own, so texts start at 0.
    UiBuilder::AddImage(list, {.color = Colors::Clear});
    for (int n = 1; n <= ZelData::TotalLevel; ++n) LevelButton(engine, list, theme, n, controller);

    GameObject& full = UiBuilder::ButtonObject(
        engine, "GetFullVersion", canvas, {.anchor = UiBuilder::BottomCenter, .position = {0, 220}, .size = {700, 150}},
        {.face = {.shape = ShapeKind::RoundedRect, .color = theme.accent, .cornerRadius = 75},
         .label = Words{"GetFullGame"},
         .text = {.fontSize = 56, .color = Colors::White, .bold = true}},
        [&controller] { controller.GetFullVersion(); });
    Animation& install = full.AddComponent<Animation>();
    install.AddClip(MarkerClips::Pulse("Install", 0.08f, 1.2f));
    // The clip is picked by name, so this must match the name given to Pulse.
    install.defaultClip = "Install";

    controller.Levels20 = &list;
    // ButtonCentre gives a place for any number, so these marks only meet a button while the list
    // reaches level 20.
    controller.RewardLevel10 = &RewardMark(engine, canvas, theme, 10);
    controller.RewardLevel20 = &RewardMark(engine, canvas, theme, 20);
    controller.InstallEffect = &full;
}

}  // namespace ryn
