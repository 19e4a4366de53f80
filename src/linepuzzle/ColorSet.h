// The line puzzle's colour lists: node colours by type (entry 6: a GREEN node in colour-blind mode)
// and edge colours by use. One lives for the whole run (`instance`); a later one removes its own
// object. The lists start as the game's palette; the scene may replace them.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/SingleInstance.h"
#include "linepuzzle/BoardNode.h"
#include "linerules/NodeType.h"

namespace ryn {

class GameObject;

class ColorSet final : public SingleInstance<ColorSet, Lifetime::Run> {
public:
    std::vector<Color> NodeColorList;
    std::vector<Color> EdgeColorList;

    ColorSet();

    Color NodeColor(const BoardNode& nd) const { return NodeColor(nd.type); }
    // The colour of the node drawn as `nodeObject`, by its current kind; white when it is no node.
    Color NodeColor(const GameObject& nodeObject) const;
    Color NodeColor(NODE_TYPE type) const;
    Color EdgeColor(int index) const;

    // The colours through the instance, or the palette when there is none (tools, early frames).
    static Color Node(NODE_TYPE type);
    static Color Node(const GameObject& nodeObject);
    static Color Edge(int index);
};

}  // namespace ryn
