// The steps InitController runs on every load of "Init" (the first start, every later start and the
// reload after the game comes back from the background), callable on their own so that a
// development start straight into another scene (--play, --scene) prepares the game the same way,
// just without the title. Binding the store and reading the configuration are not among them: the
// program's run does those once per process.
#pragma once

#include "state/Theme.h"

namespace ryn {

class Engine;

struct StartupSteps final {
    // When "Init" is created: engine settings (60 frames per second, the screen kept on; the engine
    // has one pointer only) and the first-launch values when "data0" is still 0.
    static void OnSceneCreated(Engine& engine);
    // When "Init" starts: the loaded time, the language flag, the margins for the screen, the launch
    // counter (unless RynData::CountsLaunch is off), and the theme and play settings mirrored in RynData.
    static void OnSceneStart(Engine& engine);
    // The theme "data41" stands for (1 white, anything else black); reading it changes nothing.
    static THEME StoredTheme();
};

}  // namespace ryn
