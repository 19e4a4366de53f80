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

struct BottomButtons final {
    static void Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, const BottomButtonActions& actions);
};

}  // namespace ryn
