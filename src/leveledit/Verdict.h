// What the solver says about the level being built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ryn::leveledit {

enum class VerdictKind {
    NoLines,  // nothing to draw yet
    Clearable,
    Uncleared,  // the whole search found no clearing stroke
    Undecided,  // the search ran out of time or states first
};

struct Verdict {
    VerdictKind kind = VerdictKind::NoLines;
    std::size_t ways = 0;                // clearing strokes counted
    bool atLeast = false;                // the count stopped at its cap or its time: there may be more
    bool graded = false;                 // a clearable level's difficulty is known (it comes after the count)
    double difficulty = 0.0;             // the grade the shipped levels are ordered by
    std::vector<std::int32_t> solution;  // one clearing stroke, as the level file holds it

    bool operator==(const Verdict&) const = default;
};

}  // namespace ryn::leveledit
