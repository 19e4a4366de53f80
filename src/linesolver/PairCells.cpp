// Collecting the usable pairs of a level.
#include "linesolver/PairCells.h"

namespace ryn {

namespace {

bool Opens(const LevelModel& lv, std::int32_t r, std::int32_t c) {
    if (lv.GetEdge(r, c) != 0) return true;
    // Turning the green arrow opens its head-to-tail cell; swapping the magenta marks opens the
    // cell back from whichever far end becomes the open one.
    if (r == lv.greendest && c == lv.greensrc) return true;
    return c == lv.magentasrc && (r == lv.magentao || r == lv.magentax);
}

}  // namespace

PairCells::PairCells(const LevelModel& level)
    : neighbours_(static_cast<std::size_t>(level.numNode)), incident_(static_cast<std::size_t>(level.numNode)) {
    for (std::int32_t a = 0; a < level.numNode; ++a) {
        for (std::int32_t b = a + 1; b < level.numNode; ++b) {
            const bool ab = Opens(level, a, b);
            const bool ba = Opens(level, b, a);
            if (!ab && !ba) continue;
            incident_[a].push_back(static_cast<std::int32_t>(pairs_.size()));
            incident_[b].push_back(static_cast<std::int32_t>(pairs_.size()));
            pairs_.push_back({a, b});
            if (ab) neighbours_[a].push_back(b);
            if (ba) neighbours_[b].push_back(a);
        }
    }
}

}  // namespace ryn
