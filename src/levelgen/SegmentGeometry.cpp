// Segment distance, overlap and crossing tests.
#include "levelgen/SegmentGeometry.h"

#include <algorithm>
#include <cmath>

namespace ryn::levelgen {

namespace {

// Lines closer than this to each other along a stretch count as lying on top of each other: the
// drawn lines are far wider than this.
constexpr double kOverlapTolerance = 3.0;
constexpr double kMinOverlapLength = 1.0;

// t lies along s's line for a stretch of s.
bool LiesAlong(const Segment& s, const Segment& t) {
    const Point d = s.b - s.a;
    const double len = Length(d);
    if (len == 0.0) return false;
    // Both ends of t must lie on s's line, within the tolerance.
    const double offA = Cross(d, t.a - s.a) / len;
    const double offB = Cross(d, t.b - s.a) / len;
    if (std::abs(offA) > kOverlapTolerance || std::abs(offB) > kOverlapTolerance) return false;
    // Then their stretches along that line must share more than a point.
    const double pa = Dot(t.a - s.a, d) / len;
    const double pb = Dot(t.b - s.a, d) / len;
    const double lo = std::max(0.0, std::min(pa, pb));
    const double hi = std::min(len, std::max(pa, pb));
    return hi - lo > kMinOverlapLength;
}

}  // namespace

double DistanceToSegment(Point p, const Segment& s) {
    const Point d = s.b - s.a;
    const double len2 = Dot(d, d);
    if (len2 == 0.0) return Distance(p, s.a);
    const double t = std::clamp(Dot(p - s.a, d) / len2, 0.0, 1.0);
    return Distance(p, s.a + t * d);
}

bool SegmentsOverlap(const Segment& s, const Segment& t) { return LiesAlong(s, t) || LiesAlong(t, s); }

bool SegmentsCross(const Segment& s, const Segment& t) {
    const Point d = s.b - s.a;
    const Point e = t.b - t.a;
    const double denom = Cross(d, e);
    if (denom == 0.0) return false;
    const double u = Cross(t.a - s.a, e) / denom;
    const double v = Cross(t.a - s.a, d) / denom;
    constexpr double eps = 1e-9;
    return u > eps && u < 1.0 - eps && v > eps && v < 1.0 - eps;
}

double CosineAt(Point corner, Point p, Point q) {
    const Point u = p - corner;
    const Point v = q - corner;
    return Dot(u, v) / (Length(u) * Length(v));
}

}  // namespace ryn::levelgen
