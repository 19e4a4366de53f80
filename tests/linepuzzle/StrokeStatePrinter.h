// Test helper: prints a StrokeState readably, so a failed comparison shows which field differs.
#pragma once

#include <ostream>

#include "linerules/StrokeState.h"

namespace ryn {

// Writes the state's counters, stroke, cells and node types on one line; GoogleTest finds this
// function by argument-dependent lookup, so it has to stay in the namespace of StrokeState.
inline void PrintTo(const StrokeState& s, std::ostream* os) {
    *os << "{cur " << s.m_icurrent << " next " << s.m_inext << " edges " << s.m_ididNumEdge << " steps "
        << s.m_ididNumSolve << " makewarp " << s.m_bmakewarp << " warpmade " << s.m_ididNumWarpmade << " dest "
        << s.warpmakerdest << " purple0 " << s.purple0undonum << " stroke";
    for (int e : s.m_vsolve) *os << " " << e;
    *os << " cells";
    for (int r = 0; r < kMaxNode; ++r) {
        for (int c = 0; c < kMaxNode; ++c) {
            // Cells holding 0 are skipped to keep the line short, so a cell that is not listed is
            // 0.
            if (s.Edge[r].column[c] != 0) *os << " [" << r << "][" << c << "]=" << s.Edge[r].column[c];
        }
    }
    *os << " types";
    for (int i = 0; i < 12; ++i) *os << " " << static_cast<int>(s.nodeTypes[i]);
    *os << "}";
}

}  // namespace ryn
