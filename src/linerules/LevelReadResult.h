// What reading a level text gives: the whole model, or a refusal naming the offending token.
#pragma once

#include <string>

#include "linerules/LevelModel.h"

namespace ryn {

struct LevelReadResult {
    bool ok = false;
    LevelModel model;    // empty (a fresh model) when refused
    std::string reason;  // why it was refused, naming the token; empty when ok
};

}  // namespace ryn
