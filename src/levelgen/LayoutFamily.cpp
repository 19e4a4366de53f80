// Node placement per layout family. Angles use our own series for sine and cosine (only +, -, *, /),
// so the placement is the same on every platform.
#include "levelgen/LayoutFamily.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "levelgen/NodeLayout.h"
#include "levelgen/PlayArea.h"

namespace ryn::levelgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCentreX = (PlayArea::kMinX + PlayArea::kMaxX) / 2.0;
constexpr double kCentreY = (PlayArea::kMinY + PlayArea::kMaxY) / 2.0;
constexpr double kHalfWidth = (PlayArea::kMaxX - PlayArea::kMinX) / 2.0;
constexpr double kHalfHeight = (PlayArea::kMaxY - PlayArea::kMinY) / 2.0;
// Nodes keep a little more room than the rule, so rounding to whole tens never brings them closer.
constexpr double kRoom = PlayArea::kMinNodeDistance + 12.0;
// Rings and stars: the widest radius that stays in the play area, and how much taller than wide.
constexpr double kWidestRadius = kHalfWidth - 10.0;
constexpr double kRingStretch = 1.2;

constexpr std::array<std::string_view, kFamilyCount> kNames{"scatter", "mirror", "square", "triangle",
                                                            "hexagon", "ring",   "star"};
constexpr std::array<double, kFamilyCount> kShares{0.22, 0.18, 0.13, 0.13, 0.1, 0.12, 0.12};

// Sine and cosine by Taylor series after reducing to [-pi, pi].
Point CosSin(double angle) {
    const double turns = std::floor((angle + kPi) / (2.0 * kPi));
    const double x = angle - turns * 2.0 * kPi;
    double term = x, sine = x, cosTerm = 1.0, cosine = 1.0;
    for (int k = 1; k < 14; ++k) {
        term *= -x * x / ((2.0 * k) * (2.0 * k + 1.0));
        sine += term;
        cosTerm *= -x * x / ((2.0 * k - 1.0) * (2.0 * k));
        cosine += cosTerm;
    }
    return {cosine, sine};
}

Point RoundToTens(Point p) { return {10.0 * std::round(p.x / 10.0), 10.0 * std::round(p.y / 10.0)}; }

bool Inside(Point p) {
    return p.x >= PlayArea::kMinX && p.x <= PlayArea::kMaxX && p.y >= PlayArea::kMinY && p.y <= PlayArea::kMaxY;
}

bool KeepsRoom(const std::vector<Point>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!Inside(points[i])) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (Distance(points[i], points[j]) < PlayArea::kMinNodeDistance) return false;
        }
    }
    return true;
}

BoardLayout Finish(std::vector<Point> points, double maxLine, std::vector<int> mirror = {}) {
    for (Point& p : points) p = RoundToTens(p);
    if (!KeepsRoom(points)) return {};
    return {std::move(points), maxLine, std::move(mirror), {}};
}

BoardLayout Scatter(int count, SeededRandom& rng) { return Finish(PlaceNodes(count, rng), 2.6 * LayoutSpacing(count)); }

// Pairs mirrored about the vertical middle line, and a few nodes on it.
BoardLayout Mirror(int count, SeededRandom& rng) {
    int onAxis = count % 2;
    if (count >= 5 && rng.Chance(0.5)) onAxis += 2;
    const int pairs = (count - onAxis) / 2;
    const double spacing = LayoutSpacing(count);
    std::vector<Point> points;
    std::vector<int> mirror;
    const auto farEnough = [&](Point p) {
        for (Point q : points) {
            if (Distance(p, q) < std::max(kRoom, spacing * 0.9)) return false;
        }
        return true;
    };
    for (int i = 0; i < onAxis; ++i) {
        bool placed = false;
        for (int k = 0; k < 40 && !placed; ++k) {
            const Point p{kCentreX, rng.Between(PlayArea::kMinY, PlayArea::kMaxY)};
            if (farEnough(p)) {
                points.push_back(p);
                mirror.push_back(static_cast<int>(mirror.size()));
                placed = true;
            }
        }
        if (!placed) return {};
    }
    for (int i = 0; i < pairs; ++i) {
        bool placed = false;
        for (int k = 0; k < 60 && !placed; ++k) {
            const Point p{rng.Between(PlayArea::kMinX, kCentreX - kRoom / 2.0),
                          rng.Between(PlayArea::kMinY, PlayArea::kMaxY)};
            const Point q{2.0 * kCentreX - p.x, p.y};
            if (!farEnough(p) || !farEnough(q)) continue;
            const int at = static_cast<int>(points.size());
            points.push_back(p);
            points.push_back(q);
            mirror.push_back(at + 1);
            mirror.push_back(at);
            placed = true;
        }
        if (!placed) return {};
    }
    const double centreY = [&] {
        double lo = 1e9, hi = -1e9;
        for (Point p : points) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
        return (lo + hi) / 2.0;
    }();
    for (Point& p : points) p.y += kCentreY - centreY;
    return Finish(std::move(points), 2.6 * spacing, std::move(mirror));
}

// A connected, compact patch of `count` points of a lattice, grown from a point near the middle.
std::vector<Point> Patch(const std::vector<Point>& lattice, double step, int count, SeededRandom& rng) {
    if (static_cast<int>(lattice.size()) < count) return {};
    std::vector<bool> taken(lattice.size(), false);
    std::size_t seed = 0;
    for (std::size_t i = 1; i < lattice.size(); ++i) {
        if (Distance(lattice[i], {kCentreX, kCentreY}) < Distance(lattice[seed], {kCentreX, kCentreY})) seed = i;
    }
    std::vector<Point> patch{lattice[seed]};
    taken[seed] = true;
    while (static_cast<int>(patch.size()) < count) {
        std::vector<std::size_t> frontier;
        std::vector<double> weights;
        for (std::size_t i = 0; i < lattice.size(); ++i) {
            if (taken[i]) continue;
            int touching = 0;
            for (Point p : patch) touching += Distance(p, lattice[i]) < 1.05 * step ? 1 : 0;
            if (touching == 0) continue;
            frontier.push_back(i);
            weights.push_back(static_cast<double>(touching * touching));
        }
        const int pick = rng.PickWeighted(weights);
        if (pick < 0) return {};
        const std::size_t chosen = frontier[static_cast<std::size_t>(pick)];
        taken[chosen] = true;
        patch.push_back(lattice[chosen]);
    }
    CentreInPlayArea(patch);
    return patch;
}

double LatticeStep(int count, double base) {
    return std::clamp(base * std::sqrt(kHalfWidth * kHalfHeight * 4.0 / std::max(count, 1)), kRoom, 300.0);
}

std::vector<Point> LatticeIn(Point u, Point v, double step, bool honeycomb) {
    std::vector<Point> points;
    const int reach = static_cast<int>(2.0 * (kHalfHeight + kHalfWidth) / step) + 2;
    for (int i = -reach; i <= reach; ++i) {
        for (int j = -reach; j <= reach; ++j) {
            if (honeycomb && ((i - j) % 3 + 3) % 3 == 0) continue;
            const Point p = Point{kCentreX, kCentreY} + static_cast<double>(i) * u + static_cast<double>(j) * v;
            if (Inside(p)) points.push_back(p);
        }
    }
    return points;
}

// The widest lattice step (down from one that would let the patch fill the play area) at which the
// play area holds a quarter more lattice points than the patch needs.
// Empty when even the narrowest step allowed does not hold enough.
template <typename MakeLattice>
std::vector<Point> RoomyLattice(int count, double base, double narrowest, MakeLattice make, double& step) {
    for (step = std::max(narrowest, LatticeStep(count, base));; step = std::max(narrowest, step * 0.93)) {
        std::vector<Point> lattice = make(step);
        if (static_cast<int>(lattice.size()) >= count + count / 4) return lattice;
        if (step == narrowest) return {};
    }
}

constexpr double kRowHeight = 0.8660254037844386;  // of a triangular lattice, in steps
// Narrowest lattice steps: a square lattice keeps its diagonals apart, a triangular one joins only
// neighbours and so must let each of them carry a sign, a hexagonal one crosses its cells.
constexpr double kSquareStep = 220.0;
constexpr double kTriangleStep = PlayArea::kMinSignedLineLength + 12.0;
constexpr double kHexagonStep = 210.0;

BoardLayout Square(int count, SeededRandom& rng) {
    double step = 0.0;
    const std::vector<Point> lattice = RoomyLattice(
        count, 0.85, kSquareStep,
        [](double s) {
            return LatticeIn({s, 0}, {0, s}, s, false);
        },
        step);
    return Finish(Patch(lattice, step, count, rng), 1.45 * step);
}

BoardLayout Triangle(int count, SeededRandom& rng) {
    double step = 0.0;
    const std::vector<Point> lattice = RoomyLattice(
        count, 0.85, kTriangleStep,
        [](double s) {
            return LatticeIn({s, 0}, {s / 2.0, s * kRowHeight}, s, false);
        },
        step);
    return Finish(Patch(lattice, step, count, rng), 1.05 * step);
}

BoardLayout Hexagon(int count, SeededRandom& rng) {
    double step = 0.0;
    const std::vector<Point> lattice = RoomyLattice(
        count, 0.7, kHexagonStep,
        [](double s) {
            return LatticeIn({s, 0}, {s / 2.0, s * kRowHeight}, s, true);
        },
        step);
    // Lines across a cell as well as round it: three lines a node are too few to draw a board from.
    return Finish(Patch(lattice, step, count, rng), 1.75 * step);
}

// Nodes on one or two rings about the centre (taller than wide, as the play area is), and maybe one
// in the middle.
BoardLayout Ring(int count, SeededRandom& rng) {
    const bool centre = count >= 6 && rng.Chance(0.5);
    const int around = count - (centre ? 1 : 0);
    const int inner = around >= 11 ? around / 3 : 0;
    const int outer = around - inner;
    std::vector<Point> points;
    if (centre) points.push_back({kCentreX, kCentreY});
    const double turn = rng.Between(0.0, 2.0 * kPi);
    const auto ring = [&](int n, double radius, double offset) {
        for (int i = 0; i < n; ++i) {
            const Point cs = CosSin(turn + offset + 2.0 * kPi * i / n);
            points.push_back({kCentreX + radius * cs.x, kCentreY + kRingStretch * radius * cs.y});
        }
    };
    const double outerRadius = inner > 0 ? kWidestRadius
                                         : std::clamp(kRoom * outer / (2.0 * kPi) * 1.15, 280.0, kWidestRadius);
    const int first = static_cast<int>(points.size());
    ring(outer, outerRadius, 0.0);
    if (inner > 0) ring(inner, outerRadius / 2.0, kPi / inner);
    // The arcs of each ring, the centre's spokes to the ring inside, and each inner node's link out.
    std::vector<std::pair<int, int>> figure;
    for (int i = 0; i < outer; ++i) figure.emplace_back(first + i, first + (i + 1) % outer);
    for (int j = 0; j < inner; ++j) {
        figure.emplace_back(first + outer + j, first + outer + (j + 1) % inner);
        figure.emplace_back(first + outer + j, first + (j * outer + outer / 2) / inner);
    }
    if (centre) {
        for (int k = 0; k < (inner > 0 ? inner : outer); ++k)
            figure.emplace_back(0, first + (inner > 0 ? outer : 0) + k);
    }
    BoardLayout layout = Finish(std::move(points), outerRadius * 1.3);
    if (!layout.nodes.empty()) layout.figure = std::move(figure);
    return layout;
}

// A star: a centre node, an inner ring of points and an outer ring of tips between them.
BoardLayout Star(int count, SeededRandom& rng) {
    const int points = std::min(std::clamp(count / 2, 3, 8), count - 1);
    const int tips = count - 1 - points;
    if (points < 3 || tips > points) return {};
    // The inner ring just wide enough for its nodes to keep their room.
    const double inner = std::max(kRoom, kRoom / (2.0 * CosSin(kPi / 2.0 - kPi / points).x));
    std::vector<Point> nodes{{kCentreX, kCentreY}};
    const double turn = rng.Between(0.0, 2.0 * kPi);
    for (int i = 0; i < points; ++i) {
        const Point cs = CosSin(turn + 2.0 * kPi * i / points);
        nodes.push_back({kCentreX + inner * cs.x, kCentreY + kRingStretch * inner * cs.y});
    }
    for (int i = 0; i < tips; ++i) {
        const Point cs = CosSin(turn + 2.0 * kPi * (i + 0.5) / points);
        nodes.push_back({kCentreX + kWidestRadius * cs.x, kCentreY + kRingStretch * kWidestRadius * cs.y});
    }
    // Spokes from the centre, and each tip joined to the two inner nodes beside it.
    std::vector<std::pair<int, int>> figure;
    for (int i = 0; i < points; ++i) figure.emplace_back(0, 1 + i);
    for (int i = 0; i < tips; ++i) {
        figure.emplace_back(1 + points + i, 1 + i);
        figure.emplace_back(1 + points + i, 1 + (i + 1) % points);
    }
    BoardLayout layout = Finish(std::move(nodes), 1.25 * kWidestRadius);
    if (!layout.nodes.empty()) layout.figure = std::move(figure);
    return layout;
}

}  // namespace

std::string_view FamilyName(LayoutFamily f) { return kNames[static_cast<std::size_t>(f)]; }

std::optional<LayoutFamily> FamilyNamed(std::string_view name) {
    for (int i = 0; i < kFamilyCount; ++i) {
        if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<LayoutFamily>(i);
    }
    return std::nullopt;
}

BoardLayout PlaceFamily(LayoutFamily family, int count, SeededRandom& rng) {
    switch (family) {
        case LayoutFamily::Scatter: return Scatter(count, rng);
        case LayoutFamily::Mirror: return Mirror(count, rng);
        case LayoutFamily::Square: return Square(count, rng);
        case LayoutFamily::Triangle: return Triangle(count, rng);
        case LayoutFamily::Hexagon: return Hexagon(count, rng);
        case LayoutFamily::Ring: return Ring(count, rng);
        case LayoutFamily::Star: return Star(count, rng);
    }
    return {};
}

LayoutFamily DrawFamily(SeededRandom& rng) {
    return static_cast<LayoutFamily>(std::max(0, rng.PickWeighted({kShares.begin(), kShares.end()})));
}

}  // namespace ryn::levelgen
