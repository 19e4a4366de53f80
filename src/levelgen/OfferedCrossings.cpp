// Summing what each line of a level can count.
#include "levelgen/OfferedCrossings.h"

#include <algorithm>

#include "linerules/EdgeCode.h"

namespace ryn::levelgen {

namespace {

// Adds up, over each unordered node pair, the crossings its two direction codes allow. Magenta
// pairs add nothing themselves but raise a shared flag, for which OfferedCrossings adds one at the
// end, however many pairs set it.
int PairCrossings(int ab, int ba, bool& magenta) {
    const auto plain = [](int c) { return c == EdgeCode::Plain || c == EdgeCode::Double ? c : 0; };
    if (ab == EdgeCode::MagentaOpen || ab == EdgeCode::MagentaClosed || ba == EdgeCode::MagentaOpen ||
        ba == EdgeCode::MagentaClosed) {
        magenta = true;
        return 0;
    }
    if (ab == EdgeCode::GreenArrow || ba == EdgeCode::GreenArrow) return 1;
    if (ab >= EdgeCode::PurpleOpen || ba >= EdgeCode::PurpleOpen) return 1;
    // The larger code, not the sum, so a line held in both directions is counted once.
    return std::max(plain(ab), plain(ba));
}

}  // namespace

int OfferedCrossings(const LevelModel& level) {
    int total = 0;
    bool magenta = false;
    for (int a = 0; a < level.numNode; ++a) {
        for (int b = a + 1; b < level.numNode; ++b)
            total += PairCrossings(level.GetEdge(a, b), level.GetEdge(b, a), magenta);
    }
    return total + (magenta ? 1 : 0);
}

}  // namespace ryn::levelgen
