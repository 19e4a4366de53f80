// Telling levels apart as graphs: two levels are the same when their nodes can be renumbered so the
// node kinds and every edge code agree (positions do not count). `GraphKey` is a fingerprint that
// equal graphs always share (colour refinement over kinds and edge codes); `SameGraph` settles a
// shared fingerprint exactly.
#pragma once

#include <cstdint>

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

std::uint64_t GraphKey(const LevelModel& level);

bool SameGraph(const LevelModel& a, const LevelModel& b);

}  // namespace ryn::levelgen
