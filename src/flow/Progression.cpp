// The progression rules.
#include "flow/Progression.h"

#include <algorithm>
#include <numeric>

namespace ryn::Progression {

namespace {

int LevelCount(int world) { return RynData::LevelCountOfWorld(world); }

}  // namespace

bool IsWorldOpen(int world, const WorldProgress& progress) {
    if (world == 1) return true;
    // The range tests come first and keep the index valid. Progress is one past the cleared
    // levels, so a stored 51, meaning 50 cleared, opens the next world.
    return world >= 2 && world <= RynData::_num_World && progress[static_cast<std::size_t>(world - 2)] > kUnlockAfter;
}

std::int64_t SolvedLevels(const WorldProgress& progress) {
    // A world with nothing cleared stores 1, so one is taken off per world; the 64-bit start value
    // keeps the sum from overflowing int.
    return std::accumulate(progress.begin(), progress.end(), std::int64_t{0}) - RynData::_num_World;
}

ClearOutcome OnClear(int world, int advancedLevel, int storedProgress, int getCoin) {
    ClearOutcome out;
    out.getCoinAfter = getCoin;
    // A replayed level changes nothing: the star stays hidden and the counter is handed back as it
    // came.
    if (storedProgress >= advancedLevel) return out;
    out.newClear = true;
    out.progress = advancedLevel;
    // Equality rather than "at least" makes the unlock fire on a single clear, the one that brings
    // the progress to 51.
    out.unlockWorld = world != RynData::_num_World && advancedLevel == kUnlockAfter + 1;
    // A damaged counter still shows a star step and pays on its way back to the cycle.
    const int step = std::clamp(getCoin, 0, kClearsPerCoin - 1);
    out.starStep = step;
    out.coinAwarded = step == kClearsPerCoin - 1;
    // A counter of 3 becomes 4 without a coin; 4 pays one and returns to 0, as does a damaged 7,
    // which is clamped to 4.
    out.getCoinAfter = out.coinAwarded ? 0 : step + 1;
    if (advancedLevel == kAchievementProgress) out.achievementWorld = world;
    return out;
}

std::optional<ContinuePoint> ContinueFrom(int lastWorld, const WorldProgress& progress) {
    if (lastWorld < 1 || lastWorld > RynData::_num_World) return std::nullopt;
    for (int step = 0; step < RynData::_num_World; ++step) {
        // Counts on from lastWorld and wraps round: with six worlds, starting at 5 visits 5, 6, 1,
        // 2, 3, 4.
        const int world = (lastWorld - 1 + step) % RynData::_num_World + 1;
        // A damaged progress still leads to a level of the world.
        const int next = std::max(progress[static_cast<std::size_t>(world - 1)], 1);
        if (IsWorldOpen(world, progress) && next <= LevelCount(world)) return ContinuePoint{world, next};
    }
    return ContinuePoint{lastWorld, 0};
}

NextStep OnNext(const NextInput& in) {
    NextStep step;
    // A fresh unlock below the last world skips this block, so the default step leads to the world
    // selection with the stored world unchanged; the unlock animation there starts from that
    // world.
    if (in.currentWorld >= RynData::_num_World || !in.unlockWorld) {
        if (in.advancedLevel <= LevelCount(in.world)) {
            step.playNext = true;
            step.showInterstitial = in.adsOn && in.world1Progress >= kInterstitialFromProgress && in.interstitialLoaded;
            return step;
        }
        if (in.currentWorld <= RynData::_num_World - 1) step.storeCurrentWorld = in.currentWorld + 1;
    }
    return step;
}

int SteppedLevel(int world, int level, int delta) {
    const int count = LevelCount(world);
    // The zero test must stay: std::clamp with a lower bound of 1 and an upper bound of 0 is
    // undefined.
    return count == 0 ? level : std::clamp(level + delta, 1, count);
}

// Levels count from 1 and pages from 0: level 20 is on page 0, level 21 on page 1.
int PageOfLevel(int progress) { return std::max(progress - 1, 0) / kLevelsPerPage; }

int PageCount(int levelCount) { return levelCount / kLevelsPerPage; }

Color HueRamp(int n) {
    // Each band of about 51 levels moves one channel by 3 a level, or two at once in the fourth,
    // and the offsets make the bands meet: level 51 has green 253, level 52 has 255.
    int r = 255, g = 100, b = 100;
    if (n <= 51) {
        g = 100 + 3 * n;
    } else if (n <= 102) {
        r = 408 - 3 * n;
        g = 255;
    } else if (n <= 153) {
        r = 100;
        g = 255;
        b = 3 * n - 206;
    } else if (n <= 204) {
        r = 3 * n - 359;
        g = 714 - 3 * n;
        b = 255;
    } else {
        b = 867 - 3 * n;
    }
    const auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return Color::FromBytes(byte(r), byte(g), byte(b));
}

}  // namespace ryn::Progression
