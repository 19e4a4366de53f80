// The verdict on one level, searched on the calling thread: the solver counts clearing strokes up to
// a cap, then a clearable level is graded as the shipped levels are. The count is quick; the grade
// can take longer (two of its six renumbered searches run to the grade's state budget on the
// hardest shipped level), so the two come apart. Setting `cancel` stops either.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>

#include "leveledit/Verdict.h"
#include "linerules/LevelModel.h"

namespace ryn::leveledit {

// Counting every way of a large open board would take long; past this many the verdict says "at least".
inline constexpr std::size_t kWaysCap = 1000;

// Clearable, not yet graded; nothing when it was cancelled.
std::optional<Verdict> CountWays(const LevelModel& level, const std::atomic<bool>& cancel);
// False when it was cancelled, the verdict left ungraded.
bool Grade(const LevelModel& level, Verdict& verdict, const std::atomic<bool>& cancel);
// Both; nothing when it was cancelled.
std::optional<Verdict> SearchVerdict(const LevelModel& level, const std::atomic<bool>& cancel);

}  // namespace ryn::leveledit
