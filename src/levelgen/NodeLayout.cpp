// Node placement: best-candidate sampling, then a few rounds of pushing close nodes apart.
#include "levelgen/NodeLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "levelgen/PlayArea.h"

namespace ryn::levelgen {

namespace {

// Turns a node count and a random source into board positions. PlaceNodes runs its steps in a
// fixed order: SpreadPoints draws a rough spread, Relax pushes close pairs apart, CentreInPlayArea
// shifts the whole set, and only then are coordinates rounded and distances tested. All randomness
// comes from the caller's generator, so the same generator state and count give the same layout.
constexpr double kWidth = PlayArea::kMaxX - PlayArea::kMinX;
constexpr double kHeight = PlayArea::kMaxY - PlayArea::kMinY;
constexpr int kCandidatesPerNode = 16;
constexpr int kRelaxRounds = 80;

Point RandomPoint(SeededRandom& rng) {
    // Braces fix the order of the two draws, x before y; as plain function arguments they could
    // come in either order and change the layout.
    return {rng.Between(PlayArea::kMinX, PlayArea::kMaxX), rng.Between(PlayArea::kMinY, PlayArea::kMaxY)};
}

double NearestDistance(Point p, const std::vector<Point>& placed) {
    double best = std::numeric_limits<double>::max();
    for (Point q : placed) best = std::min(best, Distance(p, q));
    return best;
}

// Each new node is the candidate farthest from the nodes placed so far.
std::vector<Point> SpreadPoints(int count, SeededRandom& rng) {
    std::vector<Point> placed;
    for (int i = 0; i < count; ++i) {
        Point best = RandomPoint(rng);
        // With nothing placed yet every distance is the largest double, so the first node is
        // simply the first draw.
        double bestDistance = NearestDistance(best, placed);
        for (int k = 1; k < kCandidatesPerNode; ++k) {
            const Point p = RandomPoint(rng);
            const double d = NearestDistance(p, placed);
            if (d > bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
        placed.push_back(best);
    }
    return placed;
}

Point ClampToArea(Point p) {
    return {std::clamp(p.x, double{PlayArea::kMinX}, double{PlayArea::kMaxX}),
            std::clamp(p.y, double{PlayArea::kMinY}, double{PlayArea::kMaxY})};
}

// Pushes every pair closer than the spacing apart, half the shortfall each, for a few rounds.
void Relax(std::vector<Point>& points, double spacing) {
    for (int round = 0; round < kRelaxRounds; ++round) {
        bool moved = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            for (std::size_t j = i + 1; j < points.size(); ++j) {
                const Point d = points[j] - points[i];
                const double len = Length(d);
                // Coincident points give no direction to push in and would divide by zero.
                if (len >= spacing || len == 0.0) continue;
                // With spacing 200 and length 150 the factor is 50 / 300, so each point moves 25.
                const Point push = ((spacing - len) / (2.0 * len)) * d;
                points[i] = ClampToArea(points[i] - push);
                points[j] = ClampToArea(points[j] + push);
                moved = true;
            }
        }
        if (!moved) return;
    }
}

bool KeepsApart(const std::vector<Point>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (Distance(points[i], points[j]) < PlayArea::kMinNodeDistance) return false;
        }
    }
    return true;
}

}  // namespace

void CentreInPlayArea(std::vector<Point>& points) {
    constexpr double centreX = (PlayArea::kMinX + PlayArea::kMaxX) / 2.0;
    constexpr double centreY = (PlayArea::kMinY + PlayArea::kMaxY) / 2.0;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (Point p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const Point shift{centreX - (minX + maxX) / 2.0, centreY - (minY + maxY) / 2.0};
    for (Point& p : points) p = p + shift;
}

double LayoutSpacing(int count) {
    // Side of the square each node would get from an equal share of the area; one node gives about
    // 993, and 0.8 of that is capped at 420.
    const double even = std::sqrt(kWidth * kHeight / std::max(count, 1));
    return std::clamp(0.8 * even, PlayArea::kMinNodeDistance + 10.0, 420.0);
}

std::vector<Point> PlaceNodes(int count, SeededRandom& rng) {
    std::vector<Point> points = SpreadPoints(count, rng);
    Relax(points, LayoutSpacing(count));
    CentreInPlayArea(points);
    // Rounding shifts a coordinate by up to 5, so a pair can end up about 14 closer; the distance
    // test therefore has to follow it.
    for (Point& p : points) p = {10.0 * std::round(p.x / 10.0), 10.0 * std::round(p.y / 10.0)};
    if (!KeepsApart(points)) return {};
    return points;
}

}  // namespace ryn::levelgen
