// Building the exit dialog and the quit cover.
#include "scenes/ExitDialogPanel.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ScreenCover.h"
#include "engine/UiBuilder.h"
#include "flow/AndroidBackButtonCtrl.h"
#include "scenes/PopupPanel.h"
#include "settings/ExitDialogColor.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "state/ThemePalette.h"

namespace ryn {

namespace {

// The advertisement, a medium rectangle about 900 x 750 reference pixels at the screen's centre, sits
// between the title and the menus; without advertising, ExitDialogColor moves the two together (title
// at y 160, menus at 0) and the dialog is only as tall as they need.
constexpr Vec2 kDialogWithAd{980, 1700};
constexpr Vec2 kDialogWithoutAd{940, 800};
constexpr Vec2 kTitleAt{0, 660};
// Quit stands well clear of the advertisement's lower edge (y -375), so a tap meant for it never
// lands on the ad.
constexpr Vec2 kMenusAt{0, -440};

bool AdsOn() { return SecurePlayerPrefs::GetInt(RynData::dataAds, 1) == 1; }

// The dialog is light in both themes (its card takes the light card's colour), so what stands on it
// keeps the white theme's colours and a theme flip only repaints the card itself.
const ThemePalette& Light() { return ThemePalette::For(THEME::WHITE); }

GameObject& TitleBlock(Engine& engine, GameObject& dialog) {
    GameObject& title = UiBuilder::Object(engine, "ExitTitleBlock", dialog, {.position = kTitleAt, .size = {860, 160}});
    UiBuilder::TextObject(engine, "ExitTitle", title, {.size = {860, 160}}, UiBuilder::Words{"ExitTitle"},
                          {.fontSize = 70, .color = Light().panelText, .bold = true});
    return title;
}

GameObject& MenuBlock(Engine& engine, GameObject& dialog, const ThemePalette& theme, AndroidBackButtonCtrl& back,
                      ExitDialogColor& colour) {
    GameObject& menus = UiBuilder::Object(engine, "ExitMenus", dialog, {.position = kMenusAt, .size = {860, 10}});
    PopupPanel::Button(engine, menus, "ExitOk", theme, {.y = -50, .labelKey = "Quit"}, [&back] { back.confirmOk(); });
    PopupPanel::Button(engine, menus, "ExitCancel", theme, {.y = -205, .labelKey = "Stay", .primary = false},
                       [&back] { back.confirmCancel(); });
    UiBuilder::ButtonObject(engine, "ExitMore", menus, {.position = {0, -320}, .size = {560, 90}},
                            {.face = {.shape = ShapeKind::RoundedRect, .color = Color{0, 0, 0, 0}},
                             .label = UiBuilder::Words{"MoreGames"},
                             .text = {.fontSize = 50, .color = theme.accent, .bold = true}},
                            [&colour] { colour.More(); });
    return menus;
}

GameObject& QuitCover(Engine& engine, GameObject& canvas, const ThemePalette& theme) {
    GameObject& cover = UiBuilder::Filling(engine, ExitDialogPanel::kCoverName, canvas);
    UiBuilder::AddImage(cover, {.color = theme.background, .catchesTouches = true});
    CanvasGroup& group = cover.AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    cover.AddComponent<ScreenCover>();  // the way out has begun: the back key is held
    return cover;
}

}  // namespace

ExitDialogColor& ExitDialogPanel::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                        AndroidBackButtonCtrl& back) {
    const PopupPanelObjects objects =
        PopupPanel::Build(engine, canvas, PopupId::ExitDialog, kName, theme,
                          {.size = AdsOn() ? kDialogWithAd : kDialogWithoutAd, .card = &ThemePalette::lightCard});
    GameObject& dialog = *objects.panel;
    ExitDialogColor& colour = objects.card->AddComponent<ExitDialogColor>();
    colour.Title = &TitleBlock(engine, dialog);
    colour.Menus = &MenuBlock(engine, dialog, Light(), back, colour);
    back.SetPanel(PopupId::ExitDialog, dialog);
    back.QuitBG = &QuitCover(engine, canvas, theme);
    return colour;
}

}  // namespace ryn
