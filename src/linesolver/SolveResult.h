// What a search found and what it cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ryn {

struct SolveResult {
    bool solved = false;                 // a clearing stroke was found
    bool exhausted = false;              // the budget ran out or the search was cancelled: the answers are partial
    std::vector<std::int32_t> solution;  // step entries of the first clearing stroke found (the whole stroke)
    std::size_t solutions = 0;           // clearing strokes counted, at most the cap
    std::size_t statesVisited = 0;       // states the search entered, the measure of its effort
};

}  // namespace ryn
