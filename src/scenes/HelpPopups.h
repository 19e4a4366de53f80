// The play screen's help pop-ups: the hint panel (buy for a coin or watch a video, with its no-video
// notice), the solution panel, and the free-coin offer that appears in a level from time to time.
#pragma once

namespace ryn {

class Engine;
class GameObject;
class HintController;
class SolutionController;
class StarRewardinGame;
struct ThemePalette;

struct HelpPopupObjects {
    HintController* hint = nullptr;
    SolutionController* solution = nullptr;
    StarRewardinGame* freeCoins = nullptr;
};

struct HelpPopups final {
    // `game` (level play) is reset after a purchase; `coinLabel` is the top bar's balance text.
    static HelpPopupObjects Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, GameObject& game,
                                  GameObject& coinLabel);
};

}  // namespace ryn
