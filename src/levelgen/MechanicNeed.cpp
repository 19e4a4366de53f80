// Variants of a level without one mechanic, searched with the solver.
#include "levelgen/MechanicNeed.h"

#include <optional>

#include "levelgen/LevelWriter.h"
#include "linerules/EdgeCode.h"
#include "linerules/LevelReader.h"
#include "linesolver/Solver.h"

namespace ryn::levelgen {

namespace {

constexpr std::size_t kCountCap = 400;
constexpr std::size_t kBudget = 2'000'000;

struct Counted {
    bool solved = false;
    std::size_t strokes = 0;
    bool full = false;  // the count reached its cap
};

Counted Count(const LevelModel& level) {
    const SolveResult r = Solver(level, {true, kCountCap, kBudget}).Solve();
    return {r.solved, r.solutions, r.solutions >= kCountCap || r.exhausted};
}

// The variant read back from its text, so the reader sets its special indices afresh. Its solution
// is a bare start node: an empty solution text would be no text at all, and the reader would miss
// the graph.
LevelModel Reread(LevelModel variant) {
    variant.Solution = {0};
    LevelReadResult read = ReadLevelText(WriteLevelText(variant), {});
    return std::move(read.model);
}

void SetPair(LevelModel& l, int a, int b, int ab, int ba) {
    l.SetEdge(a, b, ab);
    l.SetEdge(b, a, ba);
}

// The first pair of cells that `match` accepts; nothing when none does.
template <typename Match>
std::optional<std::pair<int, int>> FindPair(const LevelModel& l, Match match) {
    for (int a = 0; a < l.numNode; ++a) {
        for (int b = 0; b < l.numNode; ++b) {
            if (a != b && match(l.GetEdge(a, b), l.GetEdge(b, a))) return std::pair{a, b};
        }
    }
    return std::nullopt;
}

// The variant without the mechanic; nothing when the level holds none of it.
std::optional<LevelModel> Without(const LevelModel& level, Mechanic m) {
    LevelModel v = level;
    switch (m) {
        case Mechanic::Double: {
            const auto p = FindPair(v, [](int ab, int ba) { return ab == EdgeCode::Double && ba == EdgeCode::Double; });
            if (!p) return std::nullopt;
            SetPair(v, p->first, p->second, EdgeCode::Plain, EdgeCode::Plain);
            v.numEdge -= 1;
            break;
        }
        case Mechanic::OneWay: {
            const auto p = FindPair(v, [](int ab, int ba) { return ab == EdgeCode::Plain && ba == EdgeCode::None; });
            if (!p) return std::nullopt;
            SetPair(v, p->first, p->second, EdgeCode::Plain, EdgeCode::Plain);
            break;
        }
        case Mechanic::Orange: {
            const auto p = FindPair(v, [](int ab, int ba) { return ab == EdgeCode::Orange && ba == EdgeCode::Orange; });
            if (!p) return std::nullopt;
            SetPair(v, p->first, p->second, EdgeCode::None, EdgeCode::None);
            break;
        }
        case Mechanic::WarpPair:
            if (level.warp1 == -1) return std::nullopt;
            SetPair(v, level.warp1, level.warp2, EdgeCode::None, EdgeCode::None);
            break;
        case Mechanic::GreenArrow:
            if (level.greensrc == -1) return std::nullopt;
            SetPair(v, level.greensrc, level.greendest, EdgeCode::Plain, EdgeCode::None);
            break;
        case Mechanic::Magenta:
            if (level.magentasrc == -1) return std::nullopt;
            SetPair(v, level.magentasrc, level.magentao, EdgeCode::Plain, EdgeCode::Plain);
            SetPair(v, level.magentasrc, level.magentax, EdgeCode::None, EdgeCode::None);
            break;
        case Mechanic::Purple:
            if (level.purplesrc == -1) return std::nullopt;
            SetPair(v, level.purplesrc, level.purpledest, EdgeCode::Plain, EdgeCode::Plain);
            break;
        case Mechanic::WarpMaker:
            if (level.warpmakersrc == -1) return std::nullopt;
            v.nodeList[static_cast<std::size_t>(level.warpmakersrc)].type = NODE_TYPE::BLUE;
            break;
    }
    return Reread(std::move(v));
}

bool OnlyForbids(Mechanic m) {
    return m == Mechanic::OneWay || m == Mechanic::GreenArrow || m == Mechanic::Magenta || m == Mechanic::Purple;
}

}  // namespace

bool NeedsMechanic(const LevelModel& level, Mechanic m) {
    const std::optional<LevelModel> without = Without(level, m);
    if (!without) return false;
    const Counted plain = Count(*without);
    if (!plain.solved) return true;
    if (!OnlyForbids(m)) return false;
    const Counted real = Count(level);
    if (!real.solved || real.full) return false;
    return plain.strokes >= 2 * real.strokes;
}

}  // namespace ryn::levelgen
