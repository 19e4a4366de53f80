// What the program's run hands the game through the engine: the base of the game's own services
// type. The engine only keeps the reference for its components (Engine::Services), so it names no
// game type; the game's type says what is in it and how to reach it from an engine.
#pragma once

namespace ryn {

class RunServices {
public:
    virtual ~RunServices() = default;
};

}  // namespace ryn
