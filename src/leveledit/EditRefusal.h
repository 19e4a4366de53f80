// Why an edit was not made. The level is left as it was.
#pragma once

#include <string>

namespace ryn::leveledit {

enum class Refusal {
    None,
    NodeLimit,  // the level format holds 30 nodes at most
    NoSuchNode,
    SameNode,  // a line joins two different nodes
    NoSuchLine,
    NotPurple,     // only a purple line has a counter
    ReaderRefused  // the game's reader would not read the result; `detail` says why
};

struct EditOutcome {
    Refusal refusal = Refusal::None;
    std::string detail;

    bool Done() const { return refusal == Refusal::None; }
};

}  // namespace ryn::leveledit
