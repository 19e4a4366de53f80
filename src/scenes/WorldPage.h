// One world page of the world selection: a card with the world's name in its colour, the cleared and
// total level counts, the complete and new-levels marks, and the lock that covers the card until the
// world opens, naming the world and counting the levels that open it. The texts and images come in the
// order the world selection counts them by.
#pragma once

namespace ryn {

class Engine;
class GameObject;
class SelectWorldController;
struct ThemePalette;

struct WorldPage final {
    static GameObject& Build(Engine& engine, GameObject& row, const ThemePalette& theme, int world,
                             SelectWorldController& controller);
};

}  // namespace ryn
