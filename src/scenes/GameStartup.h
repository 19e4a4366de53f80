// The start-up work a scene needs when the program opens straight into it: the secure store bound to
// the engine's store with the configured secrets, the first-launch values, the screen margins, the
// launch counter and the settings mirrored in RynData. It runs once per engine; a surviving object
// named kObjectName marks it done and, when it goes with the engine, ends the store's binding.
#pragma once

namespace ryn {

class Engine;

struct GameStartup final {
    static constexpr const char* kObjectName = "GameStartup";

    static void EnsureDone(Engine& engine);
};

}  // namespace ryn
