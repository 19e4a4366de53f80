// Whether two frames would look the same, item by item, so an unchanged frame need not be drawn again.
#pragma once

#include "engine/DrawList.h"

namespace ryn {

bool SameFrame(const DrawList& a, const DrawList& b);

}  // namespace ryn
