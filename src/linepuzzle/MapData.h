// The play scene's level model: the level as read (never changed in play), the nodes with their
// current kinds and drawn objects, and the drawn purple edge. One is in use at a time (`instance`);
// a second one in the scene removes its own object.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "engine/SingleInstance.h"
#include "linepuzzle/BoardNode.h"
#include "linerules/LevelModel.h"

namespace ryn {

class GameObject;

class MapData final : public SingleInstance<MapData, Lifetime::Scene> {
public:
    LevelModel level;
    std::vector<BoardNode> nodeList;
    ObjectRef purpleedge;

    // Takes a freshly read level; the nodes start with their loaded kinds and no objects.
    void SetLevel(LevelModel model);
    void SetEdge(std::int32_t row, std::int32_t col, std::int32_t value) { level.SetEdge(row, col, value); }
    std::int32_t GetEdge(std::int32_t row, std::int32_t col) const { return level.GetEdge(row, col); }
    std::int32_t GetPurpleEdge() const { return level.GetPurpleEdge(); }

    // The drawn object of node n; nullptr before drawing or for a number outside the level.
    GameObject* NodeObject(std::int32_t n) const;
    // World position of node n's object with z = 0; the origin when it has none.
    Vec3 NodePosition(std::int32_t n) const;
    // The node drawn as `object`, or -1.
    std::int32_t NodeIndexOf(const GameObject& object) const;
    void SetNodeType(std::int32_t n, NODE_TYPE type);
};

}  // namespace ryn
