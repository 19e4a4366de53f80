// Level plans per world and position.
#include "levelgen/LevelPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "levelgen/WorldTable.h"

namespace ryn::levelgen {

namespace {

struct WorldGrowth {
    int firstNodes;
    int lastNodes;        // kept low enough that the board keeps room between its discs
    double firstDensity;  // counted crossings per node
    double lastDensity;
};

constexpr std::array<WorldGrowth, kWorldCount> kGrowth{{
    {5, 11, 1.1, 1.5},
    {6, 14, 1.2, 1.55},
    {7, 15, 1.25, 1.6},
    {8, 16, 1.3, 1.65},
    {8, 17, 1.3, 1.7},
    {9, 18, 1.35, 1.75},
}};

// The first boards of the game stay small while the player learns to draw.
constexpr int kOpeningLevels = 8;

// The mechanic introduced most recently at or before this level: it shows up most often.
Mechanic Newest(LevelId id) {
    Mechanic newest = Mechanic::Double;
    for (const MechanicIntro& intro : kMechanicIntros) {
        if (intro.first <= id) newest = intro.mechanic;
    }
    return newest;
}

double Share(Mechanic m, LevelId id) {
    if (!IsMixable(m, id)) return 0.0;
    return m == Newest(id) ? 0.75 : 0.45;
}

int Lerp(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

// A board with one mechanic alone: its first showing, a reminder or a practice level.
LevelPlan AlonePlan(Mechanic m, int nodes, int extraElements, SeededRandom& rng) {
    LevelPlan plan;
    plan.nodes = nodes;
    plan.crossings = plan.nodes + rng.Range(1, 2);
    const CountRange lines{1, 1 + extraElements};
    switch (m) {
        case Mechanic::Double: plan.doubles = lines; break;
        case Mechanic::OneWay: plan.oneWays = lines; break;
        case Mechanic::Orange: plan.oranges = lines; break;
        case Mechanic::WarpPair: plan.warpPair = true; break;
        case Mechanic::GreenArrow: plan.greenArrow = true; break;
        case Mechanic::Magenta: plan.magenta = true; break;
        case Mechanic::Purple: plan.purpleCounter = 1 + extraElements; break;
        case Mechanic::WarpMaker: plan.warpMaker = true; break;
    }
    return plan;
}

CountRange LinesOf(Mechanic m, LevelId id, int nodes, SeededRandom& rng) {
    if (!rng.Chance(Share(m, id))) return {};
    const int most = 1 + nodes / (m == Mechanic::Orange ? 8 : 5);
    return {1, rng.Range(1, most)};
}

bool Single(Mechanic m, LevelId id, SeededRandom& rng) { return rng.Chance(Share(m, id)); }

}  // namespace

LevelPlan PlanLevel(LevelId id, SeededRandom& rng) {
    if (id == LevelId{1, 1}) return LevelPlan{};
    if (const MechanicIntro* intro = IntroAt(id)) {
        const bool warps = intro->mechanic == Mechanic::WarpMaker || intro->mechanic == Mechanic::WarpPair;
        return AlonePlan(intro->mechanic, warps ? rng.Range(5, 6) : rng.Range(4, 6), 0, rng);
    }
    if (const MechanicIntro* reminder = ReminderAt(id)) return AlonePlan(reminder->mechanic, rng.Range(5, 6), 0, rng);
    if (const MechanicIntro* practice = PracticeAt(id)) {
        const int step = id.level - practice->first.level;  // 1 to 3, or 4 past a reminder
        // Drawn one statement each: the order of a call's arguments is the compiler's choice (GCC
        // takes them last first on x86-64, first first on arm64), and the shipped levels drew the
        // extra elements first.
        const int extraElements = rng.Range(0, 1);
        const int nodes = std::min(kPracticeMaxNodes, 4 + step + rng.Range(0, 1));
        return AlonePlan(practice->mechanic, nodes, extraElements, rng);
    }
    const WorldGrowth& g = kGrowth[static_cast<std::size_t>(id.world - 1)];
    const double t = static_cast<double>(id.level - 1) / (LevelsInWorld(id.world) - 1);
    LevelPlan plan;
    plan.nodes = std::clamp(Lerp(g.firstNodes, g.lastNodes, t) + rng.Range(-1, 1), 4, g.lastNodes);
    if (id.world == 1 && id.level <= kOpeningLevels) plan.nodes = rng.Range(4, 5);
    const double density = g.firstDensity + (g.lastDensity - g.firstDensity) * t + rng.Between(-0.1, 0.1);
    plan.crossings = std::max(plan.nodes, static_cast<int>(std::lround(plan.nodes * density)));

    plan.doubles = LinesOf(Mechanic::Double, id, plan.nodes, rng);
    plan.oneWays = LinesOf(Mechanic::OneWay, id, plan.nodes, rng);
    plan.oranges = LinesOf(Mechanic::Orange, id, plan.nodes, rng);
    plan.warpPair = Single(Mechanic::WarpPair, id, rng);
    plan.greenArrow = Single(Mechanic::GreenArrow, id, rng);
    plan.magenta = Single(Mechanic::Magenta, id, rng);
    plan.purpleCounter = Single(Mechanic::Purple, id, rng) ? rng.Range(1, 3) : 0;
    plan.warpMaker = Single(Mechanic::WarpMaker, id, rng);
    return plan;
}

}  // namespace ryn::levelgen
