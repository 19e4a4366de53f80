// The verdict on one level, searched on the calling thread: the solver counts clearing strokes up to
// a cap, then a clearable level is graded as the shipped levels are. Setting `cancel` stops it.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>

#include "leveledit/Verdict.h"
#include "linerules/LevelModel.h"

namespace ryn::leveledit {

// Counting every way of a large open board would take long; past this many the verdict says "at least".
inline constexpr std::size_t kWaysCap = 1000;

// Nothing when it was cancelled.
std::optional<Verdict> SearchVerdict(const LevelModel& level, const std::atomic<bool>& cancel);

}  // namespace ryn::leveledit
