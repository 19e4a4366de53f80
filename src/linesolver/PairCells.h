// The node pairs and matrix cells of a level that a stroke can ever use or change: every cell the
// level sets, plus the reverse cells the green arrow and the magenta swap can open. The solver looks
// only at these, never at the whole 30 x 30 matrix.
#pragma once

#include <cstdint>
#include <vector>

#include "linerules/LevelModel.h"

namespace ryn {

struct NodePair {
    std::int32_t a = -1;  // a < b
    std::int32_t b = -1;
};

class PairCells final {
public:
    explicit PairCells(const LevelModel& level);

    const std::vector<NodePair>& Pairs() const { return pairs_; }
    // Nodes a step from `node` could go to.
    const std::vector<std::int32_t>& Neighbours(std::int32_t node) const { return neighbours_[node]; }
    // Indices into Pairs() of the pairs `node` is an end of.
    const std::vector<std::int32_t>& IncidentPairs(std::int32_t node) const { return incident_[node]; }

private:
    std::vector<NodePair> pairs_;
    std::vector<std::vector<std::int32_t>> neighbours_;
    std::vector<std::vector<std::int32_t>> incident_;
};

}  // namespace ryn
