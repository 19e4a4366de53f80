// The row of round buttons under the board: hint, solution, reset and undo, each with a caption.
#pragma once

#include <functional>

namespace ryn {

class Engine;
class GameObject;
struct ThemePalette;

struct BottomButtonActions {
    std::function<void()> hint;
    std::function<void()> solution;
    std::function<void()> reset;
    std::function<void()> undo;
};

struct BottomButtonObjects {
    GameObject* hint = nullptr;
    GameObject* solution = nullptr;
    GameObject* reset = nullptr;
    GameObject* undo = nullptr;
};

struct BottomButtons final {
    static BottomButtonObjects Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                     const BottomButtonActions& actions);
};

}  // namespace ryn
