// Distances and contacts between the straight lines of a board. Only +, -, *, / and sqrt, whose
// results IEEE arithmetic fixes, so the generator's choices do not vary between platforms.
#pragma once

#include "levelgen/Point.h"

namespace ryn::levelgen {

struct Segment {
    Point a;
    Point b;
};

double DistanceToSegment(Point p, const Segment& s);

// The two lines run along each other for a stretch (not just touching at a point).
bool SegmentsOverlap(const Segment& s, const Segment& t);

// The two lines cross at a point inside both (a shared end is not a crossing).
bool SegmentsCross(const Segment& s, const Segment& t);

// Cosine of the angle between two lines leaving the same point towards p and q.
double CosineAt(Point corner, Point p, Point q);

}  // namespace ryn::levelgen
