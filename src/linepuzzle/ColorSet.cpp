// The colour lists and their lookups.
#include "linepuzzle/ColorSet.h"

#include <optional>

#include "engine/Engine.h"
#include "linepuzzle/LinePalette.h"
#include "linepuzzle/MapData.h"
#include "state/RynData.h"

namespace ryn {

namespace {

constexpr int kColourBlindGreen = 6;

template <class List>
Color At(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index] : Colors::White;
}

// A node's colour from a list ordered by node type, with the colour-blind green after them.
template <class List>
Color NodeColorIn(const List& list, NODE_TYPE type) {
    if (RynData::isColorBlind && type == NODE_TYPE::GREEN) return At(list, kColourBlindGreen);
    return At(list, static_cast<int>(type));
}

// The current kind of the node drawn as `object`, if it is one.
std::optional<NODE_TYPE> KindOf(const GameObject& object) {
    const MapData* map = MapData::instance;
    const std::int32_t n = map ? map->NodeIndexOf(object) : -1;
    if (n < 0) return std::nullopt;
    return map->nodeList[n].type;
}

}  // namespace

ColorSet::ColorSet()
    : NodeColorList(LinePalette::Nodes.begin(), LinePalette::Nodes.end()),
      EdgeColorList(LinePalette::Edges.begin(), LinePalette::Edges.end()) {}

Color ColorSet::NodeColor(NODE_TYPE type) const { return NodeColorIn(NodeColorList, type); }

Color ColorSet::NodeColor(const GameObject& nodeObject) const {
    const auto kind = KindOf(nodeObject);
    return kind ? NodeColor(*kind) : Colors::White;
}

Color ColorSet::EdgeColor(int index) const { return At(EdgeColorList, index); }

Color ColorSet::Node(NODE_TYPE type) {
    return instance ? instance->NodeColor(type) : NodeColorIn(LinePalette::Nodes, type);
}

Color ColorSet::Node(const GameObject& nodeObject) {
    const auto kind = KindOf(nodeObject);
    return kind ? Node(*kind) : Colors::White;
}

Color ColorSet::Edge(int index) { return instance ? instance->EdgeColor(index) : At(LinePalette::Edges, index); }

}  // namespace ryn
