// Building the exit dialog and the quit cover.
#include "scenes/ExitDialogPanel.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "flow/AndroidBackButtonCtrl.h"
#include "scenes/PlayTheme.h"
#include "scenes/PopupPanel.h"
#include "scenes/UiBuilder.h"
#include "settings/ExitDialogColor.h"

namespace ryn {

namespace {

// The advertisement (a medium rectangle) sits between the title and the menus; without one,
// ExitDialogColor moves them together.
constexpr Vec2 kDialogSize{940, 1400};
constexpr Vec2 kTitleAt{0, 560};
constexpr Vec2 kMenusAt{0, -430};
constexpr Color kDialogText = Color::FromBytes(50, 50, 50);  // on white and on light grey alike

GameObject& TitleBlock(Engine& engine, GameObject& dialog) {
    GameObject& title = UiBuilder::Object(engine, "ExitTitleBlock", dialog, {.position = kTitleAt, .size = {860, 200}});
    UiBuilder::TextObject(engine, "ExitTitle", title, {.size = {860, 200}}, "Leave the game?",
                          {.fontSize = 70, .color = kDialogText, .bold = true, .key = "ExitTitle"});
    return title;
}

GameObject& MenuBlock(Engine& engine, GameObject& dialog, const PlayTheme& theme, AndroidBackButtonCtrl& back,
                      ExitDialogColor& colour) {
    GameObject& menus = UiBuilder::Object(engine, "ExitMenus", dialog, {.position = kMenusAt, .size = {860, 480}});
    PopupPanel::Button(engine, menus, "ExitOk", theme, {.y = 150, .label = "Quit"}, [&back] { back.confirmOk(); });
    PopupPanel::Button(engine, menus, "ExitCancel", theme, {.y = 0, .label = "Stay", .primary = false},
                       [&back] { back.confirmCancel(); });
    UiBuilder::ButtonObject(engine, "ExitMore", menus, {.position = {0, -150}, .size = {560, 110}},
                            {.face = {.shape = ShapeKind::RoundedRect, .color = Color{0, 0, 0, 0}},
                             .label = "More games",
                             .text = {.fontSize = 50, .color = theme.accent, .bold = true, .key = "MoreGames"},
                             .sound = UiBuilder::ButtonSound::None},
                            [&colour] { colour.More(); });
    return menus;
}

GameObject& QuitCover(Engine& engine, GameObject& canvas, const PlayTheme& theme) {
    GameObject& cover = UiBuilder::Filling(engine, ExitDialogPanel::kCoverName, canvas);
    UiBuilder::AddImage(cover, {.color = theme.background});
    CanvasGroup& group = cover.AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    return cover;
}

}  // namespace

GameObject& ExitDialogPanel::Build(Engine& engine, GameObject& canvas, const PlayTheme& theme,
                                   AndroidBackButtonCtrl& back) {
    const PopupPanelObjects objects =
        PopupPanel::Build(engine, canvas, PopupId::ExitDialog, kName, theme, {.size = kDialogSize});
    GameObject& dialog = *objects.panel;
    ExitDialogColor& colour = objects.card->AddComponent<ExitDialogColor>();
    colour.Title = &TitleBlock(engine, dialog);
    colour.Menus = &MenuBlock(engine, dialog, theme, back, colour);
    back.SetPanel(PopupId::ExitDialog, dialog);
    back.QuitBG = &QuitCover(engine, canvas, theme);
    return dialog;
}

}  // namespace ryn
