// What a touch on the board does: place and join nodes with lines of the chosen kind, give a node
// the chosen kind, or delete what it touches.
#pragma once

#include "leveledit/LineKind.h"
#include "linerules/NodeType.h"

namespace ryn {

struct EditorTool {
    enum class Mode { Lines, NodeKind, Delete };
    Mode mode = Mode::Lines;
    leveledit::LineKind line = leveledit::LineKind::Plain;
    NODE_TYPE node = NODE_TYPE::BLUE;
};

}  // namespace ryn
