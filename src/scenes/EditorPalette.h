// The editor's tools at the bottom: a row of line kinds, each a short sample of the line, and a row
// of node kinds, each a disc in its colour, with the delete tool; each with a short caption. The
// chosen tool's cell is ringed and captioned in the accent colour.
#pragma once

namespace ryn {

class EditorController;
class Engine;
class GameObject;
struct ThemePalette;

struct EditorPalette final {
    static void Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, EditorController& editor);
};

}  // namespace ryn
