// The editor's buttons below the board: a row of line kinds, a row of node kinds with the delete
// tool, and a row of actions. The chosen tool's button shows in the accent colour.
#pragma once

namespace ryn {

class EditorController;
class EditorLevelList;
class Engine;
class GameObject;
struct ThemePalette;

struct EditorPalette final {
    static void Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, EditorController& editor,
                      EditorLevelList& levels);
};

}  // namespace ryn
