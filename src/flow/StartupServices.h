// The outside services' part of start-up, run with Init's other steps on every load of "Init" (and
// once for a development start into another scene): sign-in and a cloud sync when the device is
// online, the player has not declined and the platform offers game services; the analytics
// dependency check, whose handler (on a worker thread) only calls the analytics service and posts
// its log line to the main thread; and the social network's initialisation or app activation.
// A service the program did not bind is skipped.
#pragma once

namespace ryn {

class Engine;

struct StartupServices final {
    static void Start(Engine& engine);
};

}  // namespace ryn
