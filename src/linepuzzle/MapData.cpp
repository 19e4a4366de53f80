// The play scene's level model component.
#include "linepuzzle/MapData.h"

namespace ryn {

// The live nodes are copied from `level`, not from `model`, which has been moved from. Old node
// objects are only forgotten here, not destroyed; that is left to the caller.
void MapData::SetLevel(LevelModel model) {
    level = std::move(model);
    nodeList.clear();
    for (const Node& node : level.nodeList) nodeList.push_back(BoardNode{node, {}});
    purpleedge = {};
}

GameObject* MapData::NodeObject(std::int32_t n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= nodeList.size()) return nullptr;
    return nodeList[n].nodeObject.Get();
}

// Read from the drawn object, so it follows any move of the node at once.
Vec3 MapData::NodePosition(std::int32_t n) const {
    const GameObject* object = NodeObject(n);
    if (object == nullptr) return {};
    const Vec3 p = object->GetTransform().Position();
    return {p.x, p.y, 0};
}

std::int32_t MapData::NodeIndexOf(const GameObject& object) const {
    for (std::size_t i = 0; i < nodeList.size(); ++i) {
        if (nodeList[i].nodeObject.Get() == &object) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Changes just the live copy; level.nodeList keeps the loaded kind. A number outside the list is
// ignored.
void MapData::SetNodeType(std::int32_t n, NODE_TYPE type) {
    if (n >= 0 && static_cast<std::size_t>(n) < nodeList.size()) nodeList[n].type = type;
}

}  // namespace ryn
