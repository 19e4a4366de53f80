// The search: start nodes, then steps or warp targets, depth first.
#include "levelgen/Solver.h"

#include <algorithm>

namespace ryn::levelgen {

Solver::Solver(const LevelModel& level, SolverOptions options)
    : level_(&level), options_(options), cells_(level), key_(cells_), bound_(level, cells_), rules_(level) {}

SolveResult Solver::Solve() {
    result_ = {};
    seen_.clear();
    memo_.clear();
    onStroke_.clear();
    for (std::int32_t start = 0; start < level_->numNode && !Stopped(); ++start) {
        rules_.Reset();
        rules_.StartStroke(start);
        ++result_.statesVisited;
        Enter(0);
    }
    result_.solved = result_.solutions > 0;
    result_.solutions = std::min(result_.solutions, options_.solutionCap);  // a stored count can overshoot
    result_.exhausted = result_.statesVisited >= options_.stateBudget && result_.solutions < options_.solutionCap;
    return result_;
}

bool Solver::Stopped() const {
    return result_.solutions >= options_.solutionCap || result_.statesVisited >= options_.stateBudget;
}

// Decides whether the state the rules are in gets searched, and remembers what its search found.
Solver::Outcome Solver::Enter(int depth) {
    const std::uint64_t key = key_.Of(rules_.State());
    if (const auto on = onStroke_.find(key); on != onStroke_.end()) return {0, on->second};
    if (!options_.pruning) {
        onStroke_.emplace(key, depth);
        const Outcome out = Explore(depth);
        onStroke_.erase(key);
        return out;
    }
    if (options_.solutionCap > 1) return EnterCounting(depth, key);
    // One solution wanted: reaching a clear is plain graph reachability, so no state needs a second visit.
    if (!seen_.insert(key).second || !bound_.CanStillClear(rules_.State())) return {};
    onStroke_.emplace(key, depth);
    const Outcome out = Explore(depth);
    onStroke_.erase(key);
    return out;
}

Solver::Outcome Solver::EnterCounting(int depth, std::uint64_t key) {
    if (const auto m = memo_.find(key); m != memo_.end()) {
        result_.solutions += m->second;  // every stroke below it goes on from this new prefix
        return {m->second, kNoDepth};
    }
    if (!bound_.CanStillClear(rules_.State())) {
        memo_.emplace(key, 0);
        return {};
    }
    onStroke_.emplace(key, depth);
    Outcome out = Explore(depth);
    onStroke_.erase(key);
    // A count that did not lean on the stroke above this state holds for every way of reaching it.
    if (out.low >= depth && !Stopped()) {
        memo_.emplace(key, std::min(out.count, options_.solutionCap));
        out.low = kNoDepth;
    }
    return out;
}

Solver::Outcome Solver::Explore(int depth) {
    if (snapshots_.size() <= static_cast<std::size_t>(depth)) snapshots_.resize(static_cast<std::size_t>(depth) + 1);
    snapshots_[static_cast<std::size_t>(depth)] = rules_.State();
    const bool awaitingWarp = rules_.State().m_bmakewarp;
    const std::int32_t current = rules_.State().m_icurrent;
    Outcome out;
    const auto tryNode = [&](std::int32_t node) {
        bool cleared = false;
        if (!TryMove(node, cleared)) return;
        ++result_.statesVisited;
        Outcome child;
        if (cleared) {
            NoteClear();
            child.count = 1;
        } else {
            child = Enter(depth + 1);
        }
        out.count += child.count;
        out.low = std::min(out.low, child.low);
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
    return out;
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

}  // namespace ryn::levelgen
