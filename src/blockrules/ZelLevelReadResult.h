// What reading a block level text gives: the whole level, or a refusal naming the line and why.
#pragma once

#include <string>

#include "blockrules/ZelLevel.h"

namespace ryn {

struct ZelLevelReadResult {
    bool ok = false;
    ZelLevel level;      // empty when refused
    int line = 0;        // 1-based line of the fault; 0 when ok
    std::string reason;  // empty when ok
};

}  // namespace ryn
