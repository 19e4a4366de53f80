// Test helper: a small line level written as level-file text, with nodes placed well apart on the
// board so touches and drags land on the intended node.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ryn::test {

class SceneLevel final {
public:
    struct Spot {
        const char* type;
        int x, y;
    };

    explicit SceneLevel(std::vector<Spot> nodes) : nodes_(std::move(nodes)), cells_(Size() * Size(), 0) {}

    // Cell [a][b] = ab and cell [b][a] = ba.
    SceneLevel& Edge(int a, int b, int ab, int ba) {
        cells_[a * Size() + b] = ab;
        cells_[b * Size() + a] = ba;
        return *this;
    }
    SceneLevel& EdgeCount(int count) {
        edgeCount_ = count;
        return *this;
    }
    SceneLevel& Solution(std::vector<int> entries) {
        solution_ = std::move(entries);
        return *this;
    }

    std::string Xml() const {
        std::string solution;
        for (const int e : solution_) solution += std::to_string(e) + " ";
        if (solution_.empty()) solution = "none";  // a lone last token, never read: no entries
        std::string graph = std::to_string(Size()) + " " + std::to_string(edgeCount_);
        for (const Spot& n : nodes_)
            graph += " " + std::string(n.type) + " " + std::to_string(n.x) + " " + std::to_string(n.y);
        for (const int cell : cells_) graph += " " + std::to_string(cell);
        return "<level><solution>" + solution + "</solution><graph>" + graph + "</graph></level>";
    }

private:
    int Size() const { return static_cast<int>(nodes_.size()); }

    std::vector<Spot> nodes_;
    std::vector<int> cells_;
    std::vector<int> solution_;
    int edgeCount_ = 100;
};

}  // namespace ryn::test
