// The small shows that make a stroke feel drawn: a node the stroke reaches pops, a warp jump shows
// the stroke's end travelling from one warp node to the other, and a clear sends a wave of light
// along the stroke from its first segment to its last. Each leaves its objects exactly as they were
// when it ends, and does nothing for an object the scene does not have.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace ryn {

class GameObject;

namespace StrokeFlourish {

inline constexpr float kPopSeconds = 0.16f;
inline constexpr float kPopGrowth = 0.22f;  // the node's size at the top of the pop, over its own
inline constexpr float kWarpTravelSeconds = 0.2f;
// Within the wait before the results panel, so the panel comes up on the finished wave.
inline constexpr float kSweepSeconds = 0.26f;

// The node grows a little and settles back to its own size.
void Pop(GameObject& node);
// `marker` glides from `from` to `to`: the stroke's end crossing a warp.
void Travel(const ObjectRef& marker, Vec3 from, Vec3 to);
// The segments' lines, in stroke order, brighten and widen one after another, then return to their look.
void Sweep(GameObject& owner, const std::vector<GameObject*>& segments);

}  // namespace StrokeFlourish
}  // namespace ryn
