// The graph of one line-drawing level as read from its file: nodes, level matrix, special-element
// indices (-1 when absent) and the solution's step entries. Never changed during play.
#pragma once

#include <cstdint>
#include <vector>

#include "linerules/EdgeArray.h"
#include "linerules/Node.h"

namespace ryn {

struct LevelModel {
    std::int32_t numNode = 0;
    std::int32_t numEdge = 0;
    std::int32_t redline = -1;
    std::int32_t directionline = -1;
    std::int32_t warp1 = -1;
    std::int32_t warp2 = -1;
    std::int32_t greensrc = -1;
    std::int32_t greendest = -1;
    std::int32_t magentasrc = -1;
    std::int32_t magentao = -1;
    std::int32_t magentax = -1;
    std::int32_t orangeline = -1;
    std::int32_t purplesrc = -1;
    std::int32_t purpledest = -1;
    std::int32_t purplenum = -1;
    std::int32_t warpmakersrc = -1;
    std::int32_t warpmakerdest = -1;
    std::vector<Node> nodeList;
    EdgeMatrix Edge{};
    std::vector<std::int32_t> Solution;

    // Writes outside the matrix are ignored; reads outside it give 0.
    void SetEdge(std::int32_t row, std::int32_t col, std::int32_t value);
    std::int32_t GetEdge(std::int32_t row, std::int32_t col) const { return CellOf(Edge, row, col); }
    std::int32_t GetPurpleEdge() const { return GetEdge(purplesrc, purpledest); }
    // Solution entry `index` as a node number; -1 past the end.
    std::int32_t SolutionNode(std::size_t index) const;
    // Sets the 15 special fields to -1, as a fresh read starts.
    void ClearSpecials();

    bool operator==(const LevelModel&) const = default;
};

}  // namespace ryn
