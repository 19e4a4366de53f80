// The picture the results panel shares: a card with the game's name and a small drawn figure. It
// lies off screen and is drawn into a file only when shared.
#pragma once

namespace ryn {

class Engine;
class GameObject;

struct SharePicture final {
    static GameObject& Build(Engine& engine, GameObject& canvas);
};

}  // namespace ryn
