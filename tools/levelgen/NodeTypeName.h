// The level-file name of a node kind ("BLUE" ... "SILVER").
#pragma once

#include <string_view>

#include "linepuzzle/NodeType.h"

namespace ryn::levelgen {

std::string_view NodeTypeName(NODE_TYPE type);

}  // namespace ryn::levelgen
