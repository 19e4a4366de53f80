// The theme pop-up of the play screen: a light card asking the player to choose, with a white and a
// black swatch. It carries SelectTheme, which decides when it shows.
#pragma once

namespace ryn {

class Engine;
class GameObject;
class SelectTheme;

struct ThemePopUp final {
    static constexpr const char* kName = "SelectThemeMenu";

    static SelectTheme& Build(Engine& engine, GameObject& canvas);
};

}  // namespace ryn
