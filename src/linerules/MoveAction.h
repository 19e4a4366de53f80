// The undo record of one step: what the step added to live cells [from][to] and [to][from].
#pragma once

#include <cstdint>

namespace ryn {

struct MoveAction {
    std::int32_t current_next = 0;
    std::int32_t next_current = 0;
    bool operator==(const MoveAction&) const = default;
};

}  // namespace ryn
