// The progression rules of the line-drawing worlds, as plain values: the stored progress keys, which
// worlds are open, what a clear changes, where Next leads, the level pages and their hue ramp.
// World progress is the number of the first level of a world not yet cleared (1 = none cleared).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Math.h"
#include "state/WorldProgress.h"

namespace ryn::Progression {

inline constexpr int kUnlockAfter = 50;  // levels of the previous world that open the next one
inline constexpr int kLevelsPerPage = 20;
inline constexpr int kClearsPerCoin = 5;              // a star coin on every fifth new clear
inline constexpr int kAchievementProgress = 101;      // a world's hundredth level cleared: its achievement
inline constexpr double kAchievementPercent = 100.0;  // achievements are reported complete at once
inline constexpr int kInterstitialFromProgress = 6;   // world 1 progress from which Next shows interstitials

using ryn::WorldProgress;

// World 1 is always open; world w when world w - 1 has cleared more than 50 levels.
bool IsWorldOpen(int world, const WorldProgress& progress);
// Cleared levels of every world together, the leaderboard score; wide enough for any six values.
std::int64_t SolvedLevels(const WorldProgress& progress);

// What SetStar records for a clear; `advancedLevel` is one past the cleared level.
struct ClearOutcome {
    bool newClear = false;
    int progress = 0;                     // the world progress to store (new clears)
    bool unlockWorld = false;             // level 50 of worlds 1 to 5 cleared for the first time
    int starStep = -1;                    // the progress star's step shown, -1 when the star is hidden
    int getCoinAfter = 0;                 // the new-clear counter "data4" afterwards
    bool coinAwarded = false;             // the fifth new clear pays a star coin
    std::optional<int> achievementWorld;  // its hundredth level has just been cleared
};
ClearOutcome OnClear(int world, int advancedLevel, int storedProgress, int getCoin);

// Where the results panel's Next button leads.
struct NextStep {
    bool playNext = false;  // load "Play" with the advanced level
    bool showInterstitial = false;
    std::optional<int> storeCurrentWorld;  // new "data10" before going to the world selection
};
struct NextInput {
    int world = 1;
    int advancedLevel = 1;
    int currentWorld = 1;  // "data10"
    bool unlockWorld = false;
    bool adsOn = true;  // "data9" is 1
    int world1Progress = 1;
    bool interstitialLoaded = false;
};
NextStep OnNext(const NextInput& in);

// Where the main menu's Continue leads from the last world played: its first uncleared level, else
// that of the next open world after it with levels left (round to world 1); with every world
// complete, the last world's level list (`level` 0). Nothing when no level was played yet (0) or
// the world is not one of the game's.
struct ContinuePoint {
    int world = 1;
    int level = 0;
    bool operator==(const ContinuePoint&) const = default;
};
std::optional<ContinuePoint> ContinueFrom(int lastWorld, const WorldProgress& progress);

// Level stepping keeps to the world's levels.
int SteppedLevel(int world, int level, int delta);

// The page of 20 that holds level `progress`, and the number of pages of a world.
int PageOfLevel(int progress);
int PageCount(int levelCount);
// The face colour of level n (1..254): red-orange through yellow, green and cyan towards magenta.
Color HueRamp(int n);

}  // namespace ryn::Progression
