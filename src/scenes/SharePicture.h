// The picture the results panel shares: a card with the game's name and a small drawn figure. It
// lies off screen and is drawn into a file only when shared. Under the caption a line, empty unless
// the results fill it (a day's level: the date, the time and the streak).
#pragma once

namespace ryn {

class Engine;
class GameObject;

struct SharePicture final {
    static constexpr const char* kDailyLine = "ShareDaily";

    static GameObject& Build(Engine& engine, GameObject& canvas);
};

}  // namespace ryn
