// The progress of every line-drawing world, world 1 first: the number of the world's first level not
// yet cleared (1 = none cleared).
#pragma once

#include <array>

#include "state/RynData.h"

namespace ryn {

using WorldProgress = std::array<int, RynData::_num_World>;

}  // namespace ryn
