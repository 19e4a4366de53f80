// The editor's list of saved levels: a dimmed backdrop, a card with the eight newest levels' rows
// (name, Open, Play, Rename, Delete), a note and Close, wired to EditorLevelList. Hidden at first.
#pragma once

namespace ryn {

class EditorLevelList;
class Engine;
class GameObject;
struct ThemePalette;

struct EditorLevelsPanel final {
    static EditorLevelList& Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, GameObject& editor);
};

}  // namespace ryn
