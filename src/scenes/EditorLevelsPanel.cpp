// Building the saved levels' list.
#include "scenes/EditorLevelsPanel.h"

#include <string>

#include "editor/EditorLevelList.h"
#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "settings/AudioManager.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

namespace {

// Builds the list as a hidden panel over the whole canvas and fills in the references that
// EditorLevelList works with. Build makes the backdrop, the component and the card, then calls Row
// once for each place in the list, and Row uses SmallButton for its four actions. Buttons carry
// only the row's index, so the list itself must know which level a row stands for.
constexpr Vec2 kCardSize{1040, 1500};
constexpr float kFirstRowY = 520;
constexpr float kRowStep = 128;
constexpr Vec2 kRowButton{157, 96};
constexpr float kButtonFont = 30;
// With the step of 165 the four buttons are centred at -67, 98, 263 and 428. The last one ends at
// 506.5, just inside the row's half width of 510.
constexpr float kFirstButtonX = -67;
constexpr float kButtonStep = 165;
// The name covers x -500 to -160, and the first button begins at -145.5, so a wider name or button
// would make them meet.
constexpr Vec2 kNamePlace{-330, 340};  // x and width: left of the buttons
constexpr Color kBackdrop{0, 0, 0, 0.45f};

// `slot` counts from 0 at the left, and `key` is the label's text key, while `name` must carry the
// row number to tell the rows' buttons apart.
GameObject& SmallButton(Engine& engine, GameObject& row, const ThemePalette& theme, const std::string& name,
                        const char* key, int slot, std::function<void()> action) {
    return UiBuilder::PillButton(
        engine, name, row,
        {.position = {kFirstButtonX + kButtonStep * static_cast<float>(slot), 0}, .size = kRowButton},
        {.fill = theme.buttonFill,
         .label = Words{key},
         .ink = theme.buttonGlyph,
         .fontSize = kButtonFont,
         .sound = AudioManager::ButtonSound},
        std::move(action));
}

// Rows go down by 128 from y 520, so row 2 is at 264. The same `i` picks the slots in the list's
// arrays and goes into every callback, which keeps a tap and the shown row together.
void Row(Engine& engine, GameObject& card, const ThemePalette& theme, EditorLevelList& list, int i) {
    const std::string n = std::to_string(i);
    GameObject& row = UiBuilder::Object(
        engine, "LevelRow" + n, card,
        {.position = {0, kFirstRowY - kRowStep * static_cast<float>(i)}, .size = {kCardSize.x - 20, kRowButton.y}});
    list.rows[static_cast<std::size_t>(i)] = &row;
    list.names[static_cast<std::size_t>(i)] = &UiBuilder::TextObject(
        engine, "LevelName" + n, row, {.position = {kNamePlace.x, 0}, .size = {kNamePlace.y, kRowButton.y}}, Sign{""},
        {.fontSize = 36, .color = theme.panelText, .alignment = TextAlign::Left});
    SmallButton(engine, row, theme, "LevelOpen" + n, "EditorOpen", 0, [&list, i] { list.Open(i); });
    SmallButton(engine, row, theme, "LevelPlay" + n, "EditorPlay", 1, [&list, i] { list.Play(i); });
    SmallButton(engine, row, theme, "LevelRename" + n, "EditorRename", 2, [&list, i] { list.Rename(i); });
    GameObject& remove =
        SmallButton(engine, row, theme, "LevelDelete" + n, "EditorDelete", 3, [&list, i] { list.Delete(i); });
    // The list gets the label of the delete button, taken as the button's first child, and not the
    // button itself.
    list.deleteLabels[static_cast<std::size_t>(i)] = remove.Children().front();
}

}  // namespace

// `editor` is the object that the list is to work with; EditorScene passes the board's root, which
// carries EditorController.
EditorLevelList& EditorLevelsPanel::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                          GameObject& editor) {
    GameObject& panel = UiBuilder::Filling(engine, "LevelsPanel", canvas);
    // The image fills the panel and catches touches, so they do not go through to the editor
    // beneath while the list is open.
    UiBuilder::AddImage(panel, {.color = kBackdrop, .catchesTouches = true});
    EditorLevelList& list = panel.AddComponent<EditorLevelList>();
    list.panel = &panel;
    list.editor = &editor;
    GameObject& card =
        UiBuilder::ImageObject(engine, "LevelsCard", panel, {.size = kCardSize},
                               {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 40});
    UiBuilder::TextObject(engine, "LevelsTitle", card, {.position = {0, 650}, .size = {900, 90}}, Words{"EditorLevels"},
                          {.fontSize = 56, .color = theme.panelText, .bold = true});
    for (int i = 0; i < EditorLevelList::kRows; ++i) Row(engine, card, theme, list, i);
    list.note = &UiBuilder::TextObject(engine, "LevelsNote", card, {.position = {0, -540}, .size = {940, 70}}, Sign{""},
                                       {.fontSize = 34, .color = theme.panelText});
    UiBuilder::PillButton(engine, "LevelsClose", card, {.position = {0, -650}, .size = {360, 110}},
                          {.fill = theme.accent, .label = Words{"Close"}, .sound = AudioManager::ButtonSound},
                          [&list] { list.Hide(); });
    // The panel is switched off once everything is built and wired; the levels button of
    // EditorActions calls Show on the returned list.
    panel.SetActive(false);
    return list;
}

}  // namespace ryn
