// Candidate lines of a generated board.
#include "levelgen/CandidateLines.h"

#include <algorithm>

#include "levelgen/PlayArea.h"

namespace ryn::levelgen {

namespace {

// Wider than the board rule, so generated lines never graze a node's image.
constexpr double kGeneratedClearance = PlayArea::kLineClearance + 20.0;
// Two lines from one node must part by more than this (cosine of about 25 degrees).
constexpr double kSharpestCosine = 0.906;

}  // namespace

// The constructor settles once, from the node positions alone, which pairs may be joined, and
// keeps the result as a symmetric table and as neighbour lists sorted by length. Fits and
// Crossings then judge a pair against the lines the caller passes in and store nothing. Fits does
// not consult the table, so a caller must ask Allowed or draw from From as well.
CandidateLines::CandidateLines(const std::vector<Point>& nodes, double maxLength)
    : nodes_(nodes), allowed_(nodes.size() * nodes.size(), false), from_(nodes.size()) {
    const int n = static_cast<int>(nodes.size());
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            if (LengthOf(a, b) > maxLength) continue;
            bool clear = true;
            for (int c = 0; c < n && clear; ++c) {
                // The line's own ends are skipped, as they lie at distance zero from it; the loop
                // stops at the first node in the way.
                clear = c == a || c == b ||
                        DistanceToSegment(nodes_[static_cast<std::size_t>(c)], SegmentOf(a, b)) >= kGeneratedClearance;
            }
            if (!clear) continue;
            allowed_[Slot(a, b)] = allowed_[Slot(b, a)] = true;
            from_[static_cast<std::size_t>(a)].push_back(b);
            from_[static_cast<std::size_t>(b)].push_back(a);
        }
    }
    for (int a = 0; a < n; ++a) {
        auto& list = from_[static_cast<std::size_t>(a)];
        // Partners were added in index order, and the stable sort keeps that order between equal
        // lengths, so the lists come out the same on every platform.
        std::stable_sort(list.begin(), list.end(), [&](int p, int q) { return LengthOf(a, p) < LengthOf(a, q); });
    }
}

bool CandidateLines::TooSharp(int corner, int p, int q) const {
    // A larger cosine means a smaller angle: 20 degrees gives about 0.94 and is too sharp, 30
    // degrees gives about 0.87 and passes.
    return CosineAt(nodes_[static_cast<std::size_t>(corner)], nodes_[static_cast<std::size_t>(p)],
                    nodes_[static_cast<std::size_t>(q)]) > kSharpestCosine;
}

bool CandidateLines::Fits(int a, int b, const std::vector<BoardLine>& lines) const {
    const Segment s = SegmentOf(a, b);
    for (const BoardLine& l : lines) {
        if ((l.a == a && l.b == b) || (l.a == b && l.b == a)) return false;
        if (SegmentsOverlap(s, SegmentOf(l.a, l.b))) return false;
        // Either end may be shared with either end of l. For 1-4 against 1-6 the angle is taken at
        // node 1, between 4 and 6.
        for (int end : {a, b}) {
            const int other = end == a ? b : a;
            if (l.a == end && TooSharp(end, other, l.b)) return false;
            if (l.b == end && TooSharp(end, other, l.a)) return false;
        }
    }
    return true;
}

int CandidateLines::Crossings(int a, int b, const std::vector<BoardLine>& lines) const {
    const Segment s = SegmentOf(a, b);
    int count = 0;
    for (const BoardLine& l : lines) count += SegmentsCross(s, SegmentOf(l.a, l.b)) ? 1 : 0;
    return count;
}

}  // namespace ryn::levelgen
