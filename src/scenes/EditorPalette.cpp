// Building the palette rows.
#include "scenes/EditorPalette.h"

#include <memory>
#include <string_view>
#include <vector>

#include "editor/EditorController.h"
#include "editor/EditorLevelList.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/UiBuilder.h"
#include "routing/FadeOut.h"
#include "settings/AudioManager.h"
#include "state/SceneNames.h"
#include "state/ThemePalette.h"

namespace ryn {

using leveledit::LineKind;
using UiBuilder::Words;

namespace {

constexpr float kRowHeight = 92;
constexpr float kRowGap = 105;
constexpr float kFirstRowY = 300;
constexpr float kRowWidth = 1050;
constexpr float kFontSize = 28;

struct ToolButton {
    const char* name;
    const char* key;
    EditorTool tool;
};

// The tool buttons' faces, repainted when the chosen tool changes.
struct ToolFaces {
    std::vector<std::pair<ObjectRef, EditorTool>> faces;
    Color chosen;
    Color plain;

    void Paint(const EditorTool& now) const {
        for (const auto& [ref, tool] : faces) {
            Image* image = ref ? ref->GetComponent<Image>() : nullptr;
            const bool same = tool.mode == now.mode &&
                              (tool.mode != EditorTool::Mode::Lines || tool.line == now.line) &&
                              (tool.mode != EditorTool::Mode::NodeKind || tool.node == now.node);
            if (image) image->color = same ? chosen : plain;
        }
    }
};

EditorTool Line(LineKind kind) { return {.mode = EditorTool::Mode::Lines, .line = kind}; }
EditorTool NodeKind(NODE_TYPE kind) { return {.mode = EditorTool::Mode::NodeKind, .node = kind}; }

Vec2 Slot(int row, int index, int count) {
    const float width = kRowWidth / static_cast<float>(count);
    return {-kRowWidth / 2 + width * (static_cast<float>(index) + 0.5f),
            kFirstRowY - kRowGap * static_cast<float>(row)};
}

GameObject& Button(Engine& engine, GameObject& canvas, const ThemePalette& theme, const char* name, const char* key,
                   Vec2 at, float width, std::function<void()> action) {
    return UiBuilder::PillButton(engine, name, canvas,
                                 {.anchor = UiBuilder::BottomCenter, .position = at, .size = {width - 10, kRowHeight}},
                                 {.fill = theme.buttonFill,
                                  .label = Words{key},
                                  .ink = theme.buttonGlyph,
                                  .fontSize = kFontSize,
                                  .sound = AudioManager::ButtonSound},
                                 std::move(action));
}

void ToolRow(Engine& engine, GameObject& canvas, const ThemePalette& theme, EditorController& editor, int row,
             const std::vector<ToolButton>& buttons, const std::shared_ptr<ToolFaces>& faces) {
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i) {
        const ToolButton& b = buttons[static_cast<std::size_t>(i)];
        GameObject& button = Button(engine, canvas, theme, b.name, b.key, Slot(row, i, count), kRowWidth / count,
                                    [&editor, tool = b.tool, faces] {
                                        editor.tool = tool;
                                        faces->Paint(tool);
                                    });
        faces->faces.emplace_back(&button, b.tool);
    }
}

void ActionRow(Engine& engine, GameObject& canvas, const ThemePalette& theme, EditorController& editor,
               EditorLevelList& levels) {
    const std::vector<std::pair<const char*, std::function<void()>>> actions{
        {"EditorUndo", [&editor] { editor.Undo(); }},
        {"EditorRedo", [&editor] { editor.Redo(); }},
        {"EditorGrid", [&editor] { editor.ToggleGrid(); }},
        {"EditorShowWay", [&editor] { editor.ShowAWay(); }},
        {"EditorSave", [&editor] { editor.Save(); }},
        {"EditorPlay", [&editor] { editor.Play(); }},
        {"EditorLevels", [&levels] { levels.Show(); }},
        {"EditorShare", [&editor] { editor.Share(); }},
        {"EditorMenu", [&engine] { FadeOut::LoadScene(engine, SceneNames::Main); }},
    };
    const int count = static_cast<int>(actions.size());
    for (int i = 0; i < count; ++i) {
        const auto& [key, action] = actions[static_cast<std::size_t>(i)];
        GameObject& button = Button(engine, canvas, theme, key, key, Slot(2, i, count), kRowWidth / count, action);
        if (std::string_view(key) == "EditorGrid") editor.gridLabel = button.Children().front();
    }
}

}  // namespace

void EditorPalette::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, EditorController& editor,
                          EditorLevelList& levels) {
    auto faces = std::make_shared<ToolFaces>(ToolFaces{{}, theme.accent, theme.buttonFill});
    ToolRow(engine, canvas, theme, editor, 0,
            {{"EditorPlain", "EditorPlain", Line(LineKind::Plain)},
             {"EditorDouble", "EditorDouble", Line(LineKind::Double)},
             {"EditorOneWay", "EditorOneWay", Line(LineKind::OneWay)},
             {"EditorOrange", "EditorOrange", Line(LineKind::Orange)},
             {"EditorGreenArrow", "EditorGreenArrow", Line(LineKind::GreenArrow)},
             {"EditorPurple", "EditorPurple", Line(LineKind::Purple)},
             {"EditorMagenta", "EditorMagenta", Line(LineKind::Magenta)},
             {"EditorWarp", "EditorWarp", Line(LineKind::Warp)}},
            faces);
    ToolRow(engine, canvas, theme, editor, 1,
            {{"EditorNodeBlue", "EditorNodeBlue", NodeKind(NODE_TYPE::BLUE)},
             {"EditorNodeYellow", "EditorNodeYellow", NodeKind(NODE_TYPE::YELLOW)},
             {"EditorNodeGreen", "EditorNodeGreen", NodeKind(NODE_TYPE::GREEN)},
             {"EditorNodeMagenta", "EditorNodeMagenta", NodeKind(NODE_TYPE::MAGENTA)},
             {"EditorNodePurple", "EditorNodePurple", NodeKind(NODE_TYPE::PURPLE)},
             {"EditorWarpMaker", "EditorWarpMaker", NodeKind(NODE_TYPE::SILVER)},
             {"EditorDelete", "EditorDelete", {.mode = EditorTool::Mode::Delete}}},
            faces);
    faces->Paint(editor.tool);
    ActionRow(engine, canvas, theme, editor, levels);
}

}  // namespace ryn
