// The editor's actions in two rows at the top, under the verdict and the reason: Menu, Undo, Redo,
// Grid and Show a way, then Save, Play, My levels and Share.
#pragma once

namespace ryn {

class EditorController;
class EditorLevelList;
class Engine;
class GameObject;
struct ThemePalette;

struct EditorActions final {
    static void Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, EditorController& editor,
                      EditorLevelList& levels);
};

}  // namespace ryn
