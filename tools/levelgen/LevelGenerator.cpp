// Level generation: tries, grading, choice and ordering.
#include "levelgen/LevelGenerator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "levelgen/LevelPlanner.h"
#include "levelgen/NodeLayout.h"
#include "levelgen/SeedTable.h"
#include "levelgen/StrokeWalk.h"
#include "levelgen/WorldTable.h"

namespace ryn::levelgen {

namespace {

constexpr int kMaxAttempts = 2000;
constexpr std::size_t kCandidates = 4;
constexpr int kTriesPerPlan = 200;

// The first level is a triangle in the middle of the board: one look and one stroke.
const std::vector<Point> kFirstLevelLayout{{540, 1200}, {290, 760}, {790, 760}};

bool Pinned(LevelId id) { return id.level == 1 || IntroAt(id) != nullptr || ReminderAt(id) != nullptr; }

std::optional<LevelModel> TryBuild(LevelId id, int attempt) {
    // The plan stays the same over a run of tries, so plans that are harder to build are not
    // passed over for easier ones and each world keeps the mix of mechanics it was planned with.
    SeededRandom planRng(LevelSeed(id.world, id.level, SeedUse::Plan, attempt / kTriesPerPlan));
    const LevelPlan plan = PlanLevel(id, planRng);
    SeededRandom rng(LevelSeed(id.world, id.level, SeedUse::Build, attempt));
    const std::vector<Point> layout = id == LevelId{1, 1} ? kFirstLevelLayout : PlaceNodes(plan.nodes, rng);
    if (layout.empty()) return std::nullopt;
    return StrokeWalk(plan, layout, rng).Build();
}

double Position(LevelId id) { return static_cast<double>(id.level - 1) / (LevelsInWorld(id.world) - 1); }

}  // namespace

std::optional<GeneratedLevel> GenerateLevel(LevelId id) {
    // Pinned levels show something for the first time: the easiest candidate serves them best.
    const std::size_t wanted = Pinned(id) ? 1 : kCandidates;
    std::vector<GeneratedLevel> found;
    for (int attempt = 0; attempt < kMaxAttempts && found.size() < wanted; ++attempt) {
        std::optional<LevelModel> model = TryBuild(id, attempt);
        if (!model) continue;
        if (const std::optional<LevelGrade> grade = GradeLevel(*model)) found.push_back({std::move(*model), *grade, attempt});
    }
    if (found.empty()) return std::nullopt;
    std::stable_sort(found.begin(), found.end(),
                     [](const GeneratedLevel& a, const GeneratedLevel& b) { return a.grade.effort < b.grade.effort; });
    // Later in a world, the harder of the candidates.
    const auto pick = static_cast<std::size_t>(std::lround(Position(id) * static_cast<double>(found.size() - 1)));
    return std::move(found[pick]);
}

std::vector<GeneratedLevel> GenerateWorld(int world, unsigned threads, std::vector<int>& failed) {
    const int count = LevelsInWorld(world);
    std::vector<std::optional<GeneratedLevel>> slots(static_cast<std::size_t>(count));
    std::atomic<int> next{1};
    const auto work = [&] {
        for (int level = next++; level <= count; level = next++) slots[static_cast<std::size_t>(level - 1)] = GenerateLevel({world, level});
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(threads, 1u); ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();

    std::vector<GeneratedLevel> levels;
    for (int level = 1; level <= count; ++level) {
        auto& slot = slots[static_cast<std::size_t>(level - 1)];
        if (!slot) {
            failed.push_back(level);
            continue;
        }
        levels.push_back(std::move(*slot));
    }
    if (!failed.empty()) return levels;
    // Between pinned levels, easier first.
    for (int begin = 0; begin < count;) {
        if (Pinned({world, begin + 1})) {
            ++begin;
            continue;
        }
        int end = begin;
        while (end < count && !Pinned({world, end + 1})) ++end;
        std::stable_sort(levels.begin() + begin, levels.begin() + end,
                         [](const GeneratedLevel& a, const GeneratedLevel& b) { return a.grade.effort < b.grade.effort; });
        begin = end;
    }
    return levels;
}

}  // namespace ryn::levelgen
