// Counting a level's special elements from its matrix and indices.
#include "linerules/Mechanic.h"

#include "linerules/EdgeCode.h"

namespace ryn {

std::string_view MechanicName(Mechanic m) {
    switch (m) {
        case Mechanic::Double: return "double line";
        case Mechanic::OneWay: return "one-way line";
        case Mechanic::Orange: return "orange line";
        case Mechanic::WarpPair: return "warp pair";
        case Mechanic::GreenArrow: return "green arrow";
        case Mechanic::Magenta: return "magenta node";
        case Mechanic::Purple: return "purple line";
        case Mechanic::WarpMaker: return "warp maker";
    }
    // Reached only by a value outside the enumeration. There is no default case, so compilers can
    // warn when a new mechanic lacks a name.
    return "?";
}

namespace {

bool IsPlainOrDouble(int code) { return code == EdgeCode::Plain || code == EdgeCode::Double; }

// Takes both cells of one pair and counts a line once, whichever cell holds the code. The tests
// are independent: 2 against 0 counts as a double line and as a one-way line.
void CountPair(int ab, int ba, MechanicCounts& counts) {
    if (ab == EdgeCode::Double || ba == EdgeCode::Double) ++counts[Index(Mechanic::Double)];
    if ((IsPlainOrDouble(ab) && ba == EdgeCode::None) || (IsPlainOrDouble(ba) && ab == EdgeCode::None)) {
        ++counts[Index(Mechanic::OneWay)];
    }
    if (ab == EdgeCode::Orange || ba == EdgeCode::Orange) ++counts[Index(Mechanic::Orange)];
}

}  // namespace

MechanicCounts CountMechanics(const LevelModel& level) {
    MechanicCounts counts{};
    for (int a = 0; a < level.numNode; ++a) {
        // Starting b at a + 1 visits each pair once and skips the diagonal: four nodes give six
        // pairs.
        for (int b = a + 1; b < level.numNode; ++b) CountPair(level.GetEdge(a, b), level.GetEdge(b, a), counts);
    }
    // From here on the entries record presence, 0 or 1, taken from the model's index fields, where
    // -1 means absent.
    counts[Index(Mechanic::WarpPair)] = level.warp1 != -1 ? 1 : 0;
    counts[Index(Mechanic::GreenArrow)] = level.greensrc != -1 ? 1 : 0;
    counts[Index(Mechanic::Magenta)] = level.magentasrc != -1 ? 1 : 0;
    counts[Index(Mechanic::Purple)] = level.purplesrc != -1 ? 1 : 0;
    counts[Index(Mechanic::WarpMaker)] = level.warpmakersrc != -1 ? 1 : 0;
    return counts;
}

}  // namespace ryn
