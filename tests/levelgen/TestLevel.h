// Test helper: a small level described by its nodes and edges, turned into level-file text and read
// back with the game's reader, so every special index is what the game would see.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "levelgen/LevelWriter.h"
#include "linerules/LevelReader.h"

namespace ryn::levelgen::test {

class TestLevel final {
public:
    // Nodes on a wide grid (x = 200 + 300 * column, y = 500 + 300 * row), all BLUE, no edges.
    explicit TestLevel(int nodes) {
        model_.numNode = nodes;
        for (int i = 0; i < nodes; ++i)
            model_.nodeList.push_back({NODE_TYPE::BLUE, 200 + 300 * (i % 3), 500 + 300 * (i / 3)});
    }

    TestLevel& Type(int node, NODE_TYPE type) {
        model_.nodeList[static_cast<std::size_t>(node)].type = type;
        return *this;
    }
    TestLevel& At(int node, int x, int y) {
        model_.nodeList[static_cast<std::size_t>(node)].x = x;
        model_.nodeList[static_cast<std::size_t>(node)].y = y;
        return *this;
    }
    // Cell [a][b] = ab and cell [b][a] = ba.
    TestLevel& Edge(int a, int b, int ab, int ba) {
        model_.SetEdge(a, b, ab);
        model_.SetEdge(b, a, ba);
        return *this;
    }
    TestLevel& Plain(int a, int b) { return Edge(a, b, 1, 1); }
    TestLevel& EdgeCount(int count) {
        model_.numEdge = count;
        return *this;
    }
    TestLevel& Solution(std::vector<std::int32_t> entries) {
        model_.Solution = std::move(entries);
        return *this;
    }
    // The layout family the text names (scatter unless told; none leaves the comment out).
    TestLevel& Layout(std::optional<LayoutFamily> family) {
        family_ = family;
        return *this;
    }

    // A level without a solution gets the start node 0 as one: an empty solution text is no text
    // node at all, and the reader would miss the graph.
    std::string Text() const {
        LevelModel written = model_;
        if (written.Solution.empty()) written.Solution = {0};
        return WriteLevelText(written, family_);
    }

    LevelModel Read() const {
        LevelReadResult read = ReadLevelText(Text(), {});
        EXPECT_TRUE(read.ok) << read.reason;
        return std::move(read.model);
    }

private:
    LevelModel model_;
    std::optional<LayoutFamily> family_ = LayoutFamily::Scatter;
};

}  // namespace ryn::levelgen::test
