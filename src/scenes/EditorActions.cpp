// Building the action rows.
#include "scenes/EditorActions.h"

#include <functional>
#include <string_view>
#include <vector>

#include "editor/EditorController.h"
#include "editor/EditorLevelList.h"
#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "routing/FadeOut.h"
#include "scenes/EditorLayout.h"
#include "settings/AudioManager.h"
#include "state/SceneNames.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Words;

namespace {

// Lays out rows of buttons across a fixed width and ties each button to a call on the editor, on
// the level list or on the scene change. Build describes the rows as lists of Action, and Row
// turns such a list into buttons, sharing the width by weight. The callbacks keep references, so
// the editor and the list must outlive the buttons.
constexpr float kGap = 12;

struct Action {
    // Serves as the object's name and as the key of its label.
    const char* key;
    std::function<void()> run;
    float weight = 1;  // of the row's width, for the longer labels
};

// Each button gets its weight's share of 1070. The first row's weights add up to 5.5, so a unit is
// about 194.5 and the button of weight 1.5 takes about 291.8, each less the gap of 12.
void Row(Engine& engine, GameObject& canvas, const ThemePalette& theme, EditorController& editor, int row,
         const std::vector<Action>& actions) {
    float weights = 0;
    for (const Action& a : actions) weights += a.weight;
    const float unit = EditorLayout::kRowWidth / weights;
    const float y = EditorLayout::kFirstActionRowY - EditorLayout::kActionRowStep * static_cast<float>(row);
    // Positions count from the top centre, so the row starts at -535, and `left` is the edge of
    // the next share, not its middle.
    float left = -EditorLayout::kRowWidth / 2;
    for (const Action& a : actions) {
        const float width = unit * a.weight;
        GameObject& button = UiBuilder::PillButton(engine, a.key, canvas,
                                                   {.anchor = UiBuilder::TopCenter,
                                                    .position = {left + width / 2, y},
                                                    .size = {width - kGap, EditorLayout::kActionHeight}},
                                                   {.fill = theme.buttonFill,
                                                    .label = Words{a.key},
                                                    .ink = theme.buttonGlyph,
                                                    .fontSize = EditorLayout::kActionFont,
                                                    .sound = AudioManager::ButtonSound},
                                                   a.run);
        // string_view compares the characters, where == on two char pointers would compare
        // addresses. The button's first child is taken as its label, so the editor can reach the
        // grid button's text.
        if (std::string_view(a.key) == "EditorGrid") editor.gridLabel = button.Children().front();
        left += width;
    }
}

}  // namespace

// Row 0 sits at y -210 and row 1 at -305; with buttons 84 high, 11 remain between them.
void EditorActions::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, EditorController& editor,
                          EditorLevelList& levels) {
    Row(engine, canvas, theme, editor, 0,
        {{"EditorMenu", [&engine] { FadeOut::LoadScene(engine, SceneNames::Main); }},
         {"EditorUndo", [&editor] { editor.Undo(); }},
         {"EditorRedo", [&editor] { editor.Redo(); }},
         {"EditorGrid", [&editor] { editor.ToggleGrid(); }},
         {"EditorShowWay", [&editor] { editor.ShowAWay(); }, 1.5f}});
    Row(engine, canvas, theme, editor, 1,
        {{"EditorSave", [&editor] { editor.Save(); }},
         {"EditorPlay", [&editor] { editor.Play(); }},
         {"EditorLevels", [&levels] { levels.Show(); }},
         {"EditorShare", [&editor] { editor.Share(); }}});
}

}  // namespace ryn
