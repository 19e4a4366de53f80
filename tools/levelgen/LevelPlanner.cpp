// Level plans per world and position.
#include "levelgen/LevelPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "levelgen/WorldTable.h"

namespace ryn::levelgen {

namespace {

// Turns a level's place in its world into a plan: node count, crossings and how much of each
// mechanic to use. A level that introduces a mechanic gets a small plan with that mechanic alone;
// the others grow in size and density along the world, then draw each mechanic by chance. All
// chance comes from the caller's generator, so the order of the draws is part of the result:
// adding, dropping or moving one changes the plans made from existing seeds.
struct WorldGrowth {
    int firstNodes;
    int lastNodes;
    double firstDensity;  // counted crossings per node
    double lastDensity;
};

// One row per world, in order, since PlanLevel looks it up with world - 1.
constexpr std::array<WorldGrowth, kWorldCount> kGrowth{{
    {3, 11, 1.0, 1.45},
    {6, 15, 1.2, 1.55},
    {8, 18, 1.25, 1.6},
    {10, 21, 1.3, 1.65},
    {12, 25, 1.3, 1.7},
    {14, 30, 1.35, 1.75},
}};

// The mechanic introduced most recently at or before this level: it shows up most often.
Mechanic Newest(LevelId id) {
    Mechanic newest = Mechanic::Double;
    for (const MechanicIntro& intro : kMechanicIntros) {
        // The last match wins, so the table has to run from the earliest introduction to the
        // latest.
        if (intro.first <= id) newest = intro.mechanic;
    }
    return newest;
}

double Share(Mechanic m, LevelId id) {
    if (!IsAvailable(m, id)) return 0.0;
    return m == Newest(id) ? 0.75 : 0.35;
}

int Lerp(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

LevelPlan IntroPlan(Mechanic m, SeededRandom& rng) {
    LevelPlan plan;
    plan.nodes = m == Mechanic::WarpMaker || m == Mechanic::WarpPair ? 6 : rng.Range(4, 5);
    plan.crossings = plan.nodes + 1;
    switch (m) {
    case Mechanic::Double: plan.doubles = {1, 1}; break;
    case Mechanic::OneWay: plan.oneWays = {1, 1}; break;
    case Mechanic::Orange: plan.oranges = {1, 1}; break;
    case Mechanic::WarpPair: plan.warpPair = true; break;
    case Mechanic::GreenArrow: plan.greenArrow = true; break;
    case Mechanic::Magenta: plan.magenta = true; break;
    case Mechanic::Purple: plan.purpleCounter = 1; break;
    case Mechanic::WarpMaker: plan.warpMaker = true; break;
    }
    return plan;
}

CountRange LinesOf(Mechanic m, LevelId id, int nodes, bool forced, SeededRandom& rng) {
    // A reminder skips the draw, but the mechanic must still be available.
    if (!IsAvailable(m, id) || (!forced && !rng.Chance(Share(m, id)))) return {};
    // Integer division: 20 nodes allow up to 1 + 20 / 5 = 5 lines, but only 1 + 20 / 8 = 3 orange
    // ones.
    const int most = 1 + nodes / (m == Mechanic::Orange ? 8 : 5);
    return {1, rng.Range(1, most)};
}

bool Single(Mechanic m, LevelId id, bool forced, SeededRandom& rng) {
    return IsAvailable(m, id) && (forced || rng.Chance(Share(m, id)));
}

}  // namespace

LevelPlan PlanLevel(LevelId id, SeededRandom& rng) {
    if (const MechanicIntro* intro = IntroAt(id)) return IntroPlan(intro->mechanic, rng);
    const WorldGrowth& g = kGrowth[static_cast<std::size_t>(id.world - 1)];
    // Runs from 0 at the first level to 1 at the last, which needs a world of at least two levels.
    const double t = static_cast<double>(id.level - 1) / (LevelsInWorld(id.world) - 1);
    LevelPlan plan;
    // The clamp contains the random step: 30 + 1 at the end of the last world stays 30, and 3 - 1
    // at the start of the first becomes 3.
    plan.nodes = std::clamp(Lerp(g.firstNodes, g.lastNodes, t) + rng.Range(-1, 1), 3, 30);
    // The generator puts this level on a fixed layout of three points, so the plan has to match
    // it.
    if (id == LevelId{1, 1}) plan.nodes = 3;
    const double density = g.firstDensity + (g.lastDensity - g.firstDensity) * t + rng.Between(-0.1, 0.1);
    plan.crossings = std::max(plan.nodes, static_cast<int>(std::lround(plan.nodes * density)));

    const MechanicIntro* reminder = ReminderAt(id);
    const auto forced = [&](Mechanic m) { return reminder != nullptr && reminder->mechanic == m; };
    plan.doubles = LinesOf(Mechanic::Double, id, plan.nodes, forced(Mechanic::Double), rng);
    plan.oneWays = LinesOf(Mechanic::OneWay, id, plan.nodes, forced(Mechanic::OneWay), rng);
    plan.oranges = LinesOf(Mechanic::Orange, id, plan.nodes, forced(Mechanic::Orange), rng);
    plan.warpPair = Single(Mechanic::WarpPair, id, forced(Mechanic::WarpPair), rng);
    plan.greenArrow = Single(Mechanic::GreenArrow, id, forced(Mechanic::GreenArrow), rng);
    plan.magenta = Single(Mechanic::Magenta, id, forced(Mechanic::Magenta), rng);
    plan.purpleCounter = Single(Mechanic::Purple, id, forced(Mechanic::Purple), rng) ? rng.Range(1, 3) : 0;
    plan.warpMaker = Single(Mechanic::WarpMaker, id, forced(Mechanic::WarpMaker), rng);
    return plan;
}

}  // namespace ryn::levelgen
