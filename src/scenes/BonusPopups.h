// The bonus and request pop-ups of the main menu: the daily bonus, the more-games button with its
// badge and bonus panel, the social-page request, and the review, notification and block-mode
// requests. Each decides by itself, when the scene starts, whether to show.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "state/ThemePalette.h"

namespace ryn {

class DailyBonus;
class Engine;
class FacebookReq;
class GameObject;
class MoreBonus;
class NotiReq;
class ReviewReq;
class ZelReq;

struct BonusPopupObjects {
    DailyBonus* daily = nullptr;
    MoreBonus* more = nullptr;
    GameObject* moreButton = nullptr;
    FacebookReq* facebook = nullptr;
    ReviewReq* review = nullptr;
    NotiReq* notification = nullptr;
    ZelReq* blockMode = nullptr;
    // Elements that take a theme colour, for a scene that repaints them when the theme flips.
    std::vector<std::pair<GameObject*, ThemePalette::Role>> themed;
};

// The configured pages the pop-ups open; an empty one is not opened.
struct BonusLinks {
    std::string developerPage;  // the maker's other games, in the app store
    std::string storePage;      // the game's own store page
    std::string socialAppLink;  // the maker's social page, in its app
    std::string socialWebPage;  // the same page in the browser
};

struct BonusPopups final {
    static BonusPopupObjects Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                   const BonusLinks& links);
};

}  // namespace ryn
