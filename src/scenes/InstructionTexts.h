// The play scene's instruction texts and the first level's guide (arrows and labels at the pause
// button and the star-coin display above, the hint and solution buttons below), all transparent
// until the Instruction component picks what this level shows.
#pragma once

namespace ryn {

class Engine;
class GameObject;
class Instruction;

struct InstructionTexts final {
    static Instruction& Build(Engine& engine, GameObject& canvas);
};

}  // namespace ryn
