// The outside services of one run, made by the program's run (window, screenshot, a test fixture)
// and handed to the game through the engine: game code reaches them as Services::Of(GetEngine()),
// never through a global. A service the run has not made is null, and the code that would use it
// does nothing. The run owns every one of them and lets the engine go of this before they go.
//
// The device is not here: the engine itself needs it (the system language) and holds it already.
#pragma once

#include "engine/RunServices.h"

namespace ryn {

class AdService;
class Analytics;
class Engine;
class GameServices;
class SavedGames;
class SocialNetwork;

struct Services final : RunServices {
    GameServices* games = nullptr;
    AdService* ads = nullptr;
    Analytics* analytics = nullptr;
    SocialNetwork* social = nullptr;
    SavedGames* cloud = nullptr;  // the cloud save over `games` (cloud/SavedGames.h)

    // The engine's services, or none at all when its run handed it none.
    static const Services& Of(const Engine& engine);
    // Signed in to the game services of the run, which has them.
    bool SignedIn() const;
};

}  // namespace ryn
