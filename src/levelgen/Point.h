// A position in reference pixels.
#pragma once

#include <cmath>

namespace ryn::levelgen {

// Small vector algebra for layout geometry, where a Point serves as a position or as the offset
// between two.
struct Point {
    double x = 0.0;
    double y = 0.0;
};

inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
inline double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies counter-clockwise of a with y up: (1, 0) and (0, 1) give 1.
inline double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline double Length(Point a) { return std::sqrt(Dot(a, a)); }
inline double Distance(Point a, Point b) { return Length(a - b); }

}  // namespace ryn::levelgen
