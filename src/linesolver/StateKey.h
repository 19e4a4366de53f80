// A 64-bit fingerprint of everything that decides a stroke's future: the live cells that can change,
// where the stroke is, the count so far, whether it waits for a warp target and the made warp's end.
// The stroke list and the undo history are left out: two strokes that differ only there play on alike.
#pragma once

#include <cstdint>
#include <vector>

#include "linerules/StrokeState.h"
#include "linesolver/PairCells.h"

namespace ryn {

class StateKey final {
public:
    explicit StateKey(const PairCells& cells);

    std::uint64_t Of(const StrokeState& state) const;

private:
    const std::vector<NodePair>* pairs_;  // both cells of each can ever be non-zero
};

}  // namespace ryn
