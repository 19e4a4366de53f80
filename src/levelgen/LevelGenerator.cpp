// Level generation: tries, candidates, choice without repeats, and ordering.
#include "levelgen/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <thread>

#include "levelgen/AnyStrokeClears.h"
#include "levelgen/Difficulty.h"
#include "levelgen/GraphKey.h"
#include "levelgen/LevelPlanner.h"
#include "levelgen/LevelSolveBudget.h"
#include "levelgen/MechanicNeed.h"
#include "levelgen/PortableMath.h"
#include "levelgen/RampCheck.h"
#include "levelgen/SeedTable.h"
#include "levelgen/StrokeWalk.h"
#include "levelgen/WorldTable.h"
#include "linerules/Mechanic.h"

namespace ryn::levelgen {

namespace {

constexpr int kMaxAttempts = 4000;
constexpr std::size_t kCandidates = 12;
constexpr std::size_t kFreshMixCandidates = 20;
constexpr int kFreshMixLevels = 10;
// Rounds of taking a harder candidate where the ordered world drops too far.
constexpr int kMendRounds = 40;
constexpr double kMendMargin = 1.05;
constexpr int kMendSearches = 4;
constexpr int kRampLookBack = 5;

constexpr int kTriesPerPlan = 10;
// No layout family takes more than this share of a world (checked once a world has a few levels).
constexpr double kMostFamilyShare = 0.4;
constexpr std::size_t kFamilyQuotaFrom = 5;
constexpr double kCrowdedPenalty = 100.0;
// The first levels of the game may be cleared by any stroke: a first look at drawing.
constexpr int kFreeOpeningLevels = 1;

// The first level is a triangle in the middle of the board: one look and one stroke.
const BoardLayout kFirstLevelLayout{{{540, 1200}, {290, 760}, {790, 760}}, 1000.0, {}, {}};

// The mechanic this level must need to be shipped, if any.
std::optional<Mechanic> TaughtAt(LevelId id) {
    if (const MechanicIntro* intro = IntroAt(id)) return intro->mechanic;
    if (const MechanicIntro* reminder = ReminderAt(id)) return reminder->mechanic;
    return std::nullopt;
}

std::optional<GeneratedLevel> TryBuild(LevelId id, int attempt) {
    // The plan (and its layout family) stays the same over a run of tries, so plans that are harder
    // to build are not passed over for easier ones; a level's candidates still come from several
    // plans, so their difficulty spreads and the one that suits the level's place can be taken.
    SeededRandom planRng(LevelSeed(id.world, id.level, SeedUse::Plan, attempt / kTriesPerPlan));
    const LevelPlan plan = PlanLevel(id, planRng);
    const bool first = id == LevelId{1, 1};
    const LayoutFamily family = first ? LayoutFamily::Triangle : DrawFamily(planRng);
    SeededRandom rng(LevelSeed(id.world, id.level, SeedUse::Build, attempt));
    const BoardLayout layout = first ? kFirstLevelLayout : PlaceFamily(family, plan.nodes, rng);
    if (layout.nodes.empty()) return std::nullopt;
    std::optional<LevelModel> model = StrokeWalk(plan, layout, rng).Build();
    if (!model) return std::nullopt;
    if (!QuickToSolve(*model)) return std::nullopt;
    if (!(id.world == 1 && id.level <= kFreeOpeningLevels) && AnyStrokeClears(*model)) return std::nullopt;
    if (const std::optional<Mechanic> taught = TaughtAt(id); taught && !NeedsMechanic(*model, *taught))
        return std::nullopt;
    const Difficulty grade = MeasureDifficulty(*model);
    return GeneratedLevel{std::move(*model), family, grade, attempt, id};
}

// Candidates from the tries starting at `attempt`, which moves on past the last try made.
std::vector<GeneratedLevel> FindCandidates(LevelId id, int& attempt, std::size_t wanted) {
    std::vector<GeneratedLevel> found;
    for (; attempt < kMaxAttempts && found.size() < wanted; ++attempt) {
        if (std::optional<GeneratedLevel> level = TryBuild(id, attempt)) found.push_back(std::move(*level));
    }
    return found;
}

// Levels just after a mechanic may first be mixed look wider: its boards start out easy, and the
// ramp must not fall back below the levels before its introduction.
bool JustMixable(LevelId id) {
    for (Mechanic m : kAllMechanics) {
        if (IsMixable(m, id) && id.level > kFreshMixLevels && !IsMixable(m, {id.world, id.level - kFreshMixLevels}))
            return true;
    }
    return false;
}

std::size_t CandidatesWanted(LevelId id) {
    if (IsPinned(id)) return kPinnedLevelCandidates;
    return JustMixable(id) ? kFreshMixCandidates : kCandidates;
}

double Position(LevelId id) { return static_cast<double>(id.level - 1) / (LevelsInWorld(id.world) - 1); }

// The difficulty each world rises through, first level to last, evenly on a log scale.
struct DifficultyRange {
    double first;
    double last;
};
constexpr std::array<DifficultyRange, kWorldCount> kDifficulty{
    {{3.0, 80.0}, {5.0, 120.0}, {6.0, 160.0}, {7.0, 210.0}, {8.0, 260.0}, {10.0, 360.0}}};

// How far each measure's logarithm lies above the figure's on a typical level (measured on the
// shipped set): a candidate whose measures keep to these agrees with itself, and a world made of
// such candidates rises by each measure on its own, not only by their mean.
constexpr std::array<double, 3> kMeasureOffsets{-0.9, 0.06, 0.85};
constexpr double kAgreementWeight = 1.5;

// How far a candidate lies from the log figure `target`, and how far its measures part from
// each other.
double Miss(const Difficulty& d, double target) {
    const double logFigure = PortableLog(d.figure);
    double parting = 0.0;
    for (std::size_t m = 0; m < kAllMeasures.size(); ++m) {
        parting += std::abs(PortableLog(d.Count(kAllMeasures[m])) - logFigure - kMeasureOffsets[m]);
    }
    return std::abs(logFigure - target) + kAgreementWeight * parting;
}

double TargetDifficulty(LevelId id) {
    const DifficultyRange& r = kDifficulty[static_cast<std::size_t>(id.world - 1)];
    return PortableExp(PortableLog(r.first) + (PortableLog(r.last) - PortableLog(r.first)) * Position(id));
}

// Levels already chosen, by graph fingerprint, to keep out repeats.
class ChosenGraphs final {
public:
    bool Repeats(const LevelModel& level) const {
        const auto [from, to] = byKey_.equal_range(GraphKey(level));
        return std::any_of(from, to, [&](const auto& entry) { return SameGraph(*entry.second, level); });
    }
    void Add(const LevelModel& level) { byKey_.emplace(GraphKey(level), &level); }

private:
    std::multimap<std::uint64_t, const LevelModel*> byKey_;
};

struct LevelWork {
    LevelId id;
    std::vector<GeneratedLevel> candidates;
    int nextAttempt = 0;
};

// The candidate nearest the difficulty the level's place asks for (the easiest for a pinned level)
// that is no repeat; a layout family that already has its most of the world so far comes last.
std::optional<std::size_t> Choose(const LevelWork& work, const ChosenGraphs& chosen,
                                  const std::vector<GeneratedLevel>& world) {
    const double target = PortableLog(IsPinned(work.id) ? 1.0 : TargetDifficulty(work.id));
    std::array<int, kFamilyCount> families{};
    for (const GeneratedLevel& g : world) ++families[static_cast<std::size_t>(g.family)];
    const auto crowded = [&](std::size_t i) {
        return families[static_cast<std::size_t>(work.candidates[i].family)] + 1 >
                   kMostFamilyShare * static_cast<double>(world.size() + 1) &&
               world.size() >= kFamilyQuotaFrom;
    };
    const auto miss = [&](std::size_t i) {
        return Miss(work.candidates[i].grade, target) + (crowded(i) ? kCrowdedPenalty : 0.0);
    };
    std::vector<std::size_t> order(work.candidates.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return miss(a) < miss(b); });
    for (std::size_t i : order) {
        if (!chosen.Repeats(work.candidates[i].model)) return i;
    }
    return std::nullopt;
}

// Every mechanic of the level may be mixed at this place.
bool FitsAt(const LevelModel& level, LevelId id) {
    const MechanicCounts counts = CountMechanics(level);
    for (Mechanic m : kAllMechanics) {
        if (counts[Index(m)] > 0 && !IsMixable(m, id)) return false;
    }
    return true;
}

// The levels the schedule does not pin, easier first: each place takes the easiest level left that
// fits there. A level always fits at the place it was made for and later, so none is left over.
void OrderByDifficulty(std::vector<GeneratedLevel>& levels, int world) {
    std::vector<GeneratedLevel> pool;
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (IsPinned({world, static_cast<int>(i) + 1})) continue;
        places.push_back(i);
        pool.push_back(std::move(levels[i]));
    }
    std::stable_sort(pool.begin(), pool.end(),
                     [](const GeneratedLevel& a, const GeneratedLevel& b) { return a.grade.figure < b.grade.figure; });
    std::vector<bool> used(pool.size(), false);
    for (std::size_t place : places) {
        const LevelId id{world, static_cast<int>(place) + 1};
        for (std::size_t k = 0; k < pool.size(); ++k) {
            if (used[k] || !FitsAt(pool[k].model, id)) continue;
            used[k] = true;
            levels[place] = std::move(pool[k]);
            break;
        }
    }
}

std::vector<bool> PinnedPlaces(int world) {
    std::vector<bool> pinned;
    for (int level = 1; level <= LevelsInWorld(world); ++level) pinned.push_back(IsPinned({world, level}));
    return pinned;
}

std::size_t WorkIndex(LevelId id) {
    std::size_t index = static_cast<std::size_t>(id.level - 1);
    for (int world = 1; world < id.world; ++world) index += static_cast<std::size_t>(LevelsInWorld(world));
    return index;
}

// Orders a world by difficulty; where a level then falls under half the level five places before,
// it takes the easiest other candidate of its own place that is hard enough and no repeat, and the
// world is ordered again.
void OrderAndMend(std::vector<std::vector<GeneratedLevel>>& worlds, int world, std::vector<LevelWork>& work) {
    std::vector<GeneratedLevel>& levels = worlds[static_cast<std::size_t>(world - 1)];
    const std::vector<bool> pinned = PinnedPlaces(world);
    for (int round = 0; round < kMendRounds; ++round) {
        OrderByDifficulty(levels, world);
        std::vector<Difficulty> difficulty;
        for (const GeneratedLevel& g : levels) difficulty.push_back(g.grade);
        const std::vector<int> drops = CheckRamp(difficulty, pinned).easyDrops;
        if (drops.empty()) return;
        ChosenGraphs chosen;
        for (const auto& w : worlds) {
            for (const GeneratedLevel& g : w) chosen.Add(g.model);
        }
        bool mended = false;
        for (int level : drops) {
            GeneratedLevel& dropped = levels[static_cast<std::size_t>(level - 1)];
            const double floor = kMendMargin * difficulty[static_cast<std::size_t>(level - 1 - kRampLookBack)].figure /
                                 2.0;
            LevelWork& source = work[WorkIndex(dropped.madeFor)];
            const GeneratedLevel* best = nullptr;
            // Its place's candidates first, then further tries for that place.
            for (int more = 0; best == nullptr && more <= kMendSearches; ++more) {
                if (more > 0) {
                    for (GeneratedLevel& g : FindCandidates(source.id, source.nextAttempt, kCandidates))
                        source.candidates.push_back(std::move(g));
                }
                for (const GeneratedLevel& c : source.candidates) {
                    if (c.model.nodeList.empty() || c.grade.figure < floor ||
                        (best != nullptr && c.grade.figure >= best->grade.figure))
                        continue;
                    if (!chosen.Repeats(c.model)) best = &c;
                }
            }
            if (best == nullptr) continue;
            dropped = *best;
            mended = true;
            break;  // the next drops move once the world is ordered again
        }
        if (!mended) return;
    }
    OrderByDifficulty(levels, world);
}

}  // namespace

bool IsPinned(LevelId id) {
    return id.level == 1 || IntroAt(id) != nullptr || ReminderAt(id) != nullptr || PracticeAt(id) != nullptr;
}

std::vector<GeneratedLevel> LevelCandidates(LevelId id, std::size_t count) {
    int attempt = 0;
    return FindCandidates(id, attempt, count);
}

std::vector<std::vector<GeneratedLevel>> GenerateAllWorlds(unsigned threads, std::vector<LevelId>& failed) {
    std::vector<LevelWork> work;
    for (int world = 1; world <= kWorldCount; ++world) {
        for (int level = 1; level <= LevelsInWorld(world); ++level) work.push_back({{world, level}, {}, 0});
    }
    std::atomic<std::size_t> next{0};
    const auto run = [&] {
        for (std::size_t i = next++; i < work.size(); i = next++) {
            work[i].candidates = FindCandidates(work[i].id, work[i].nextAttempt, CandidatesWanted(work[i].id));
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(threads, 1u); ++t) pool.emplace_back(run);
    for (std::thread& t : pool) t.join();

    // In play order, so which candidate a level takes depends only on the levels before it.
    std::vector<std::vector<GeneratedLevel>> worlds(kWorldCount);
    for (int world = 1; world <= kWorldCount; ++world)
        worlds[static_cast<std::size_t>(world - 1)].reserve(static_cast<std::size_t>(LevelsInWorld(world)));
    ChosenGraphs chosen;  // points into the worlds, which never grow past their reserve
    for (LevelWork& w : work) {
        std::vector<GeneratedLevel>& levels = worlds[static_cast<std::size_t>(w.id.world - 1)];
        std::optional<std::size_t> pick = Choose(w, chosen, levels);
        while (!pick && w.nextAttempt < kMaxAttempts) {
            std::vector<GeneratedLevel> more = FindCandidates(w.id, w.nextAttempt, 1);
            for (GeneratedLevel& g : more) w.candidates.push_back(std::move(g));
            pick = Choose(w, chosen, levels);
        }
        if (!pick) {
            failed.push_back(w.id);
            continue;
        }
        levels.push_back(std::move(w.candidates[*pick]));
        chosen.Add(levels.back().model);
    }
    if (!failed.empty()) return worlds;
    for (int world = 1; world <= kWorldCount; ++world) OrderAndMend(worlds, world, work);
    return worlds;
}

}  // namespace ryn::levelgen
