// Test helper: writes a small level as level-file text and reads it back, so every special index
// comes from the reader exactly as in the game.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "linerules/LevelReader.h"

namespace ryn::test {

class LevelBuilder final {
public:
    explicit LevelBuilder(int nodes) : types_(nodes, "BLUE"), cells_(nodes * nodes, 0) {
        for (int i = 0; i < nodes; ++i) positions_.push_back({100 + 60 * i, 400 + 30 * i});
    }

    LevelBuilder& Type(int node, std::string name) {
        types_[node] = std::move(name);
        return *this;
    }
    // Sets cell [a][b] to ab and cell [b][a] to ba.
    LevelBuilder& Edge(int a, int b, int ab, int ba) {
        cells_[a * Size() + b] = ab;
        cells_[b * Size() + a] = ba;
        return *this;
    }
    // Reference position of a node (before margins).
    LevelBuilder& At(int node, int x, int y) {
        positions_[node] = {x, y};
        return *this;
    }
    LevelBuilder& EdgeCount(int count) {
        edgeCount_ = count;
        return *this;
    }
    LevelBuilder& Solution(std::vector<int> entries) {
        solution_ = std::move(entries);
        return *this;
    }

    std::string Xml() const {
        std::string solution;
        for (int e : solution_) solution += std::to_string(e) + " ";
        if (solution_.empty()) solution = "none";  // a lone last token, never read: no entries
        std::string graph = std::to_string(Size()) + " " + std::to_string(edgeCount_);
        for (int i = 0; i < Size(); ++i) {
            graph += " " + types_[i] + " " + std::to_string(positions_[i].first) + " " +
                     std::to_string(positions_[i].second);
        }
        for (int cell : cells_) graph += " " + std::to_string(cell);
        return "<level><solution>" + solution + "</solution><graph>" + graph + "</graph></level>";
    }

    LevelModel Read() const {
        LevelReadResult result = ReadLevelText(Xml(), {});
        EXPECT_TRUE(result.ok) << result.reason;
        return std::move(result.model);
    }

private:
    int Size() const { return static_cast<int>(types_.size()); }

    std::vector<std::string> types_;
    std::vector<std::pair<int, int>> positions_;
    std::vector<int> cells_;
    std::vector<int> solution_;
    int edgeCount_ = 100;
};

}  // namespace ryn::test
