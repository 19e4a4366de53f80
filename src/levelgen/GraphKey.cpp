// Colour refinement and a matching search over refined colours.
#include "levelgen/GraphKey.h"

#include <algorithm>
#include <vector>

namespace ryn::levelgen {

namespace {

// Reduces a board to colours that do not depend on node numbering, then uses them twice. GraphKey
// hashes the sorted colours into one number, and SameGraph compares those numbers before it starts
// a backtracking search. Both rest on the same colouring, so a node can only be matched to one of
// equal colour. Unequal graphs may still share colours, which is why the search checks the edge
// codes themselves.
constexpr int kRounds = 4;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

// Packs both directions of a pair into one number, so codes 3 and 12 give 3012 from one end and
// 12003 from the other. Zero means no edge either way.
std::uint64_t PairCode(const LevelModel& level, int a, int b) {
    return static_cast<std::uint64_t>(level.GetEdge(a, b)) * 1000u + static_cast<std::uint64_t>(level.GetEdge(b, a));
}

// Each node's colour after the refinement rounds: its kind, then the multiset of its edges' codes
// with the colours at their far ends.
std::vector<std::uint64_t> Colours(const LevelModel& level) {
    const int n = level.numNode;
    std::vector<std::uint64_t> colour(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        colour[static_cast<std::size_t>(i)] =
            Mix(17, static_cast<std::uint64_t>(level.nodeList[static_cast<std::size_t>(i)].type));
    std::vector<std::uint64_t> next(colour.size());
    std::vector<std::uint64_t> around;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < n; ++i) {
            around.clear();
            for (int j = 0; j < n; ++j) {
                const std::uint64_t code = PairCode(level, i, j);
                if (code != 0) around.push_back(Mix(code, colour[static_cast<std::size_t>(j)]));
            }
            // Mix depends on order, so without sorting the colour would change with the node
            // numbering.
            std::sort(around.begin(), around.end());
            std::uint64_t h = colour[static_cast<std::size_t>(i)];
            for (std::uint64_t v : around) h = Mix(h, v);
            // Written aside so every node in a round reads the colours of the round before.
            next[static_cast<std::size_t>(i)] = h;
        }
        colour.swap(next);
    }
    return colour;
}

// Depth-first matching of a's nodes to b's nodes of equal colour, checking every pair code.
class Matcher final {
public:
    Matcher(const LevelModel& a, const LevelModel& b)
        : a_(a),
          b_(b),
          ca_(Colours(a)),
          cb_(Colours(b)),
          map_(static_cast<std::size_t>(a.numNode), -1),
          used_(static_cast<std::size_t>(b.numNode), false) {}

    // Expects nodes below i to be mapped already; a failed branch frees its node b before trying
    // the next.
    bool Match(int i) {
        if (i == a_.numNode) return true;
        for (int j = 0; j < b_.numNode; ++j) {
            if (used_[static_cast<std::size_t>(j)] ||
                cb_[static_cast<std::size_t>(j)] != ca_[static_cast<std::size_t>(i)] || !Consistent(i, j))
                continue;
            map_[static_cast<std::size_t>(i)] = j;
            used_[static_cast<std::size_t>(j)] = true;
            if (Match(i + 1)) return true;
            used_[static_cast<std::size_t>(j)] = false;
        }
        map_[static_cast<std::size_t>(i)] = -1;
        return false;
    }

private:
    bool Consistent(int i, int j) const {
        if (PairCode(a_, i, i) != PairCode(b_, j, j)) return false;
        for (int k = 0; k < i; ++k) {
            // Checking earlier nodes is enough, as later ones check back against this one, and
            // each code covers both directions.
            if (PairCode(a_, i, k) != PairCode(b_, j, map_[static_cast<std::size_t>(k)])) return false;
        }
        return true;
    }

    const LevelModel& a_;
    const LevelModel& b_;
    std::vector<std::uint64_t> ca_, cb_;
    std::vector<int> map_;
    std::vector<bool> used_;
};

}  // namespace

std::uint64_t GraphKey(const LevelModel& level) {
    std::vector<std::uint64_t> colour = Colours(level);
    std::sort(colour.begin(), colour.end());
    std::uint64_t h = Mix(static_cast<std::uint64_t>(level.numNode), static_cast<std::uint64_t>(level.numEdge));
    for (std::uint64_t c : colour) h = Mix(h, c);
    return h;
}

bool SameGraph(const LevelModel& a, const LevelModel& b) {
    // Equal node counts also make a full matching use every node of b.
    if (a.numNode != b.numNode || a.numEdge != b.numEdge || GraphKey(a) != GraphKey(b)) return false;
    return Matcher(a, b).Match(0);
}

}  // namespace ryn::levelgen
