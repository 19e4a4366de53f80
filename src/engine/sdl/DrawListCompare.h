// Whether two frames would look the same, item by item, so an unchanged frame need not be drawn again.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/DrawList.h"

namespace ryn {

bool SameFrame(const DrawList& a, const DrawList& b);
// The same background and camera, so equal items land on the same pixels.
bool SameView(const DrawList& a, const DrawList& b);
bool SameItem(const DrawItem& a, const DrawItem& b);
// How many leading items the two lists share.
std::size_t CommonPrefix(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b);
// How many trailing items the two lists share, leaving out their first `prefix`.
std::size_t CommonSuffix(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b, std::size_t prefix);

}  // namespace ryn
