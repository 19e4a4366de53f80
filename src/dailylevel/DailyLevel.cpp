// The bounded search for the day's level.
#include "dailylevel/DailyLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "dailylevel/DailySchedule.h"
#include "levelgen/AnyStrokeClears.h"
#include "levelgen/GeometryCheck.h"
#include "levelgen/LevelWriter.h"
#include "levelgen/PortableMath.h"
#include "levelgen/SeedTable.h"
#include "levelgen/SolverEffort.h"
#include "levelgen/StrokeWalk.h"

namespace ryn::daily {

namespace {

using levelgen::SeededRandom;

// Tries in all, and tries the grader may measure: a walk costs well under a millisecond, a grade
// some milliseconds, so the grades bound the time.
constexpr int kMostTries = 600;
constexpr int kMostGrades = 12;

// The same number on every machine for the same text: FNV-1a over its bytes, then a splitmix step.
std::uint64_t TextSeed(const std::string& text) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
    return levelgen::MixSeed(h);
}

std::uint32_t TrySeed(std::uint64_t daySeed, int attempt) {
    return static_cast<std::uint32_t>(levelgen::MixSeed(daySeed ^ static_cast<std::uint64_t>(attempt)) >> 32);
}

levelgen::CountRange LinesFor(Mechanic m, int nodes) {
    return {1, 1 + nodes / (m == Mechanic::Orange ? 8 : 5)};
}

levelgen::LevelPlan PlanFor(const DaySchedule& day, int nodes, SeededRandom& rng) {
    levelgen::LevelPlan plan;
    plan.nodes = nodes;
    const double density = day.density + rng.Between(-0.1, 0.1);
    plan.crossings = std::max(nodes, static_cast<int>(std::lround(nodes * density)));
    for (Mechanic m : day.mechanics) {
        switch (m) {
            case Mechanic::Double: plan.doubles = LinesFor(m, nodes); break;
            case Mechanic::OneWay: plan.oneWays = LinesFor(m, nodes); break;
            case Mechanic::Orange: plan.oranges = LinesFor(m, nodes); break;
            case Mechanic::WarpPair: plan.warpPair = true; break;
            case Mechanic::GreenArrow: plan.greenArrow = true; break;
            case Mechanic::Magenta: plan.magenta = true; break;
            case Mechanic::Purple: plan.purpleCounter = rng.Range(1, 3); break;
            case Mechanic::WarpMaker: plan.warpMaker = true; break;
        }
    }
    return plan;
}

struct Built {
    LevelModel model;
    levelgen::LayoutFamily family;
};

// One walk on a board of `nodes` that keeps the board rules.
std::optional<Built> TryWalk(const DaySchedule& day, int nodes, std::uint32_t seed) {
    SeededRandom rng(seed);
    const levelgen::LevelPlan plan = PlanFor(day, nodes, rng);
    const levelgen::LayoutFamily family = levelgen::DrawFamily(rng);
    const levelgen::BoardLayout layout = levelgen::PlaceFamily(family, plan.nodes, rng);
    if (layout.nodes.empty()) return std::nullopt;
    std::optional<LevelModel> model = levelgen::StrokeWalk(plan, layout, rng).Build();
    if (!model || levelgen::CheckGeometry(*model)) return std::nullopt;
    return Built{std::move(*model), family};
}

// How far a log figure lies outside the band.
double Miss(const FigureBand& band, double logFigure) {
    const double low = levelgen::PortableLog(band.low);
    const double high = levelgen::PortableLog(band.high);
    return logFigure < low ? low - logFigure : (logFigure >= high ? logFigure - high : 0.0);
}

// On the shipped levels each measure's log lies a known step from the figure's (the generator's
// kMeasureOffsets: the uninformed player's 0.06 above, the solver's 0.85 above), so the cheaper
// measures point to the figure before the player model, the dearest, runs. The uninformed player
// goes first; a try it, and then it with the solver, put well outside the band is dropped.
constexpr double kUninformedOffset = 0.06;
constexpr double kSolverOffset = 0.85;
constexpr double kUninformedSlack = 0.7;
constexpr double kEstimateSlack = 0.4;

// Stricter than the shipped levels' solve budget (each of the effort's numberings must clear within
// it), which bounds the time one grade takes; the figure is the same as with the larger budget.
constexpr std::size_t kDailySolveBudget = 20'000;

DailyLevel Keep(Day day, Built built, const levelgen::Difficulty& grade, const FigureBand& band) {
    DailyLevel level;
    level.day = day;
    level.text = levelgen::WriteLevelText(built.model, built.family);
    level.model = std::move(built.model);
    level.family = built.family;
    level.grade = grade;
    level.inBand = band.Holds(grade.figure);
    return level;
}

// The search's state: the board size it tries next, the nearest level so far and its counts.
class Search final {
public:
    Search(Day day, const DaySchedule& schedule) : day_(day), schedule_(schedule), seed_(TextSeed(DayText(day))) {
        SeededRandom sizeRng(TrySeed(seed_, -1));
        nodes_ = sizeRng.Range(schedule.minNodes, schedule.maxNodes);
    }

    DailyLevel Run() {
        while (tries_ < kMostTries && graded_ < kMostGrades && !found_) Step();
        DailyLevel level = nearest_.value_or(DailyLevel{});
        level.day = day_;
        level.tries = tries_;
        level.graded = graded_;
        return level;
    }

private:
    void Step() {
        std::optional<Built> built = TryWalk(schedule_, nodes_, TrySeed(seed_, tries_++));
        if (!built) return;
        std::optional<levelgen::Difficulty> grade = Judge(built->model);
        if (!grade) return;
        ++graded_;
        const double miss = Miss(schedule_.band, levelgen::PortableLog(grade->figure));
        if (!nearest_ || miss < nearestMiss_) {
            nearest_ = Keep(day_, std::move(*built), *grade, schedule_.band);
            nearestMiss_ = miss;
        }
        found_ = miss == 0.0;
        Steer(levelgen::PortableLog(grade->figure));
    }

    // The grade, when the cheaper judges let the try through; a try they put outside the band steers.
    std::optional<levelgen::Difficulty> Judge(const LevelModel& model) {
        const levelgen::UninformedChance uninformed = levelgen::UninformedClearChance(model);
        const double byUninformed = levelgen::PortableLog(1.0 / uninformed.chance) - kUninformedOffset;
        if (Miss(schedule_.band, byUninformed) > kUninformedSlack) {
            Steer(byUninformed);
            return std::nullopt;
        }
        if (levelgen::AnyStrokeClears(model)) return std::nullopt;
        const std::optional<double> effort = levelgen::SolverEffortWithin(model, kDailySolveBudget);
        if (!effort) return std::nullopt;
        const double byBoth = (levelgen::PortableLog(*effort) - kSolverOffset + byUninformed) / 2.0;
        if (Miss(schedule_.band, byBoth) > kEstimateSlack) {
            Steer(byBoth);
            return std::nullopt;
        }
        return levelgen::CombineDifficulty(levelgen::GradeForPlayers(model), uninformed, *effort);
    }

    // Too easy: a larger board next; too hard: a smaller one.
    void Steer(double logFigure) {
        if (Miss(schedule_.band, logFigure) == 0.0) return;
        const bool easy = logFigure < levelgen::PortableLog(schedule_.band.low);
        nodes_ = std::clamp(nodes_ + (easy ? 1 : -1), schedule_.minNodes - 1, schedule_.maxNodes + 1);
    }

    Day day_;
    const DaySchedule& schedule_;
    std::uint64_t seed_;
    int nodes_ = 0;
    int tries_ = 0;
    int graded_ = 0;
    bool found_ = false;
    std::optional<DailyLevel> nearest_;
    double nearestMiss_ = 0.0;
};

}  // namespace

DailyLevel MakeDailyLevel(Day day) { return Search(day, ScheduleOf(IsoWeekday(day))).Run(); }

}  // namespace ryn::daily
