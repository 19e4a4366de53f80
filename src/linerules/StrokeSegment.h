// The line a step adds to the drawn stroke: its two end nodes and which colour rule applies.
#pragma once

#include <cstdint>

namespace ryn {

enum class SegmentKind {
    Stroke,      // the ordinary stroke colour
    DoubleKept,  // over a double edge that keeps one crossing: drawn in the plain-edge colour
    Orange,      // over an orange edge: stays orange
};

struct StrokeSegment {
    std::int32_t from = -1;
    std::int32_t to = -1;
    SegmentKind kind = SegmentKind::Stroke;
    bool operator==(const StrokeSegment&) const = default;
};

}  // namespace ryn
