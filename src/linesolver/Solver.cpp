// The search: start nodes, then steps or warp targets, depth first.
#include "linesolver/Solver.h"

#include <algorithm>

namespace ryn {

namespace {

std::uint64_t Combine(std::uint64_t key, std::uint64_t run) {
    std::uint64_t h = key ^ (run + 0x9E3779B97F4A7C15ull + (key << 6) + (key >> 2));
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
}

}  // namespace

Solver::Solver(const LevelModel& level, SolverOptions options)
    : level_(&level), options_(options), cells_(level), key_(cells_), bound_(level, cells_), rules_(level) {}

SolveResult Solver::Solve() {
    Begin();
    for (std::int32_t start = 0; start < level_->numNode && !Stopped(); ++start) {
        rules_.Reset();
        rules_.StartStroke(start);
        ++result_.statesVisited;
        Enter(0, 0);
    }
    return Finish();
}

SolveResult Solver::SolveFrom(const StrokeState& stroke) {
    if (stroke.m_vsolve.empty()) return Solve();
    Begin();
    rules_.Restore(stroke);
    ++result_.statesVisited;
    if (rules_.IsCleared()) {
        NoteClear();
    } else {
        Enter(0, 0);
    }
    return Finish();
}

void Solver::Begin() {
    result_ = {};
    seen_.Clear();
    memo_.Clear();
    onStroke_.clear();
}

SolveResult Solver::Finish() {
    result_.solved = result_.solutions > 0;
    result_.solutions = std::min(result_.solutions, options_.solutionCap);  // a stored count can overshoot
    const bool cancelled = options_.cancel != nullptr && options_.cancel->load(std::memory_order_relaxed);
    result_.exhausted = (cancelled || result_.statesVisited >= options_.stateBudget) &&
                        result_.solutions < options_.solutionCap;
    return result_;
}

bool Solver::Stopped() const {
    return result_.solutions >= options_.solutionCap || result_.statesVisited >= options_.stateBudget ||
           (options_.cancel != nullptr && options_.cancel->load(std::memory_order_relaxed));
}

// Decides whether the state the rules are in gets searched, and remembers what its search found.
// `run` stands for the states of the current stroke since its crossing count last rose: only those
// can come round again (counts never fall), so a state's count of ways on depends on the state and
// that run alone, and the two together key the stored counts.
std::size_t Solver::Enter(int depth, std::uint64_t run) {
    const std::uint64_t key = key_.Of(rules_.State());
    const bool counting = options_.pruning && options_.solutionCap > 1;
    const bool once = options_.pruning && !counting;
    if (once) {
        // One solution wanted: reaching a clear is plain graph reachability, so no state needs a
        // second visit. The states met hold those of the current stroke, which need no list.
        return seen_.Insert(key, true) && bound_.CanStillClear(rules_.State()) ? Explore(depth, run ^ key) : 0;
    }
    if (std::find(onStroke_.begin(), onStroke_.end(), key) != onStroke_.end()) return 0;
    const std::uint64_t memoKey = Combine(key, run);
    if (counting) {
        if (const std::size_t* stored = memo_.Find(memoKey)) {
            result_.solutions += *stored;  // every stroke below it goes on from this new prefix
            return *stored;
        }
        if (!bound_.CanStillClear(rules_.State())) {
            memo_.Insert(memoKey, 0);
            return 0;
        }
    }
    onStroke_.push_back(key);
    const std::size_t count = Explore(depth, run ^ key);
    onStroke_.pop_back();
    if (counting && !Stopped()) memo_.Insert(memoKey, std::min(count, options_.solutionCap));
    return count;
}

// `run` includes the state being explored; a child that raised the crossing count starts a new one.
std::size_t Solver::Explore(int depth, std::uint64_t run) {
    if (snapshots_.size() <= static_cast<std::size_t>(depth)) snapshots_.resize(static_cast<std::size_t>(depth) + 1);
    snapshots_[static_cast<std::size_t>(depth)] = rules_.State();
    const StrokeState& here = rules_.State();
    const std::int32_t countHere = here.m_ididNumEdge;
    const bool awaitingWarp = here.m_bmakewarp;
    const std::int32_t current = here.m_icurrent;
    std::size_t count = 0;
    const auto tryNode = [&](std::int32_t node) {
        bool cleared = false;
        if (!TryMove(node, cleared)) return;
        ++result_.statesVisited;
        if (cleared) {
            NoteClear();
            ++count;
        } else {
            count += Enter(depth + 1, rules_.State().m_ididNumEdge == countHere ? run : 0);
        }
        rules_.Restore(snapshots_[static_cast<std::size_t>(depth)]);
    };
    if (awaitingWarp) {
        for (std::int32_t node = 0; node < level_->numNode && !Stopped(); ++node) tryNode(node);
    } else {
        for (std::int32_t node : cells_.Neighbours(current)) {
            if (Stopped()) break;
            tryNode(node);
        }
    }
    return count;
}

// A refused step or warp target leaves the rule state as it was, so only accepted moves are undone.
bool Solver::TryMove(std::int32_t node, bool& cleared) {
    if (rules_.State().m_bmakewarp) return rules_.MakeSilverWarp(node).made;
    const StepReport step = rules_.CheckAndAdjust(node);
    cleared = step.cleared;
    return step.accepted;
}

void Solver::NoteClear() {
    if (result_.solutions == 0) result_.solution = rules_.State().m_vsolve;
    ++result_.solutions;
}

}  // namespace ryn
