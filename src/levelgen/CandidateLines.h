// The node pairs a generated board may join with a line: not too long for the board's spacing, and
// passing well clear of every other node. Also answers, for a board being built, whether a new line
// would lie on an existing one, meet one at too sharp an angle, and how many it would cross.
#pragma once

#include <vector>

#include "levelgen/BoardLines.h"
#include "levelgen/Point.h"

namespace ryn::levelgen {

class CandidateLines final {
public:
    // Lines longer than `maxLength` are not offered.
    CandidateLines(const std::vector<Point>& nodes, double maxLength);

    bool Allowed(int a, int b) const { return allowed_[Slot(a, b)]; }
    // Allowed pairs from node a, nearest first.
    const std::vector<int>& From(int a) const { return from_[static_cast<std::size_t>(a)]; }
    double LengthOf(int a, int b) const {
        return Distance(nodes_[static_cast<std::size_t>(a)], nodes_[static_cast<std::size_t>(b)]);
    }
    Segment SegmentOf(int a, int b) const {
        return {nodes_[static_cast<std::size_t>(a)], nodes_[static_cast<std::size_t>(b)]};
    }
    const std::vector<Point>& Nodes() const { return nodes_; }

    // The line a-b can join these lines: it lies on none and leaves no shared node too close to another.
    bool Fits(int a, int b, const std::vector<BoardLine>& lines) const;
    int Crossings(int a, int b, const std::vector<BoardLine>& lines) const;

private:
    std::size_t Slot(int a, int b) const {
        return static_cast<std::size_t>(a) * nodes_.size() + static_cast<std::size_t>(b);
    }
    bool TooSharp(int corner, int p, int q) const;

    std::vector<Point> nodes_;
    std::vector<bool> allowed_;
    std::vector<std::vector<int>> from_;
};

}  // namespace ryn::levelgen
