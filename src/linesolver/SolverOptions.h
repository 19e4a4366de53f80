// How far and how cleverly the solver searches.
#pragma once

#include <atomic>
#include <cstddef>

namespace ryn {

struct SolverOptions {
    // On: states already met are not searched again and states that can no longer clear are cut
    // off (ClearBound). Off: plain depth-first search, kept from looping only by never repeating a
    // state of the current stroke.
    bool pruning = true;
    // Stop once this many clearing strokes are counted; 1 finds a solution and stops.
    std::size_t solutionCap = 1;
    // Give up after visiting this many states.
    std::size_t stateBudget = 20'000'000;
    // When set and it turns true, the search stops as if its budget ran out (another thread may set it).
    const std::atomic<bool>* cancel = nullptr;
};

}  // namespace ryn
