// The colour-blind colours stay distinguishable from their neighbours under protanopia and
// deuteranopia, simulated with the Machado, Oliveira and Fernandes (2009) matrices at full severity.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "linepuzzle/LinePalette.h"

namespace ryn {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// CIELAB (D65) of an sRGB colour as seen through a simulation matrix applied in linear RGB.
Triple SeenLab(const Color& color, const Matrix& m) {
    const Triple lin{ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
    Triple rgb{};
    for (int i = 0; i < 3; ++i) {
        rgb[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
    }
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double SeenDifference(const Color& a, const Color& b, const Matrix& m) {
    const Triple la = SeenLab(a, m);
    const Triple lb = SeenLab(b, m);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// A CIE76 difference of 20 reads as clearly different colours at a glance, even on thin lines.
constexpr double kClearlyDifferent = 20;

struct Neighbourhood {
    const char* name;
    Color color;
    std::vector<Color> neighbours;
};

TEST(LinePalette, ColourBlindEntriesStandApartFromTheirNeighbours) {
    const auto& n = LinePalette::Nodes;
    const auto& e = LinePalette::Edges;
    const Color white{1, 1, 1, 1};
    const Color black{0.08f, 0.08f, 0.1f, 1};
    const std::vector<Neighbourhood> cases{
        {"node 6 among the other nodes", n[6], {n[0], n[1], n[3], n[4], n[5], white, black}},
        {"edge 6, the stroke, over and beside the edges",
         e[6],
         {e[0], e[1], e[2], e[4], e[5], e[8], e[9], e[10], white, black}},
        {"edge 8, the green arrow, beside the edges and the stroke",
         e[8],
         {e[0], e[1], e[2], e[4], e[5], e[6], e[9], e[10], white, black}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.neighbours.size(); ++i) {
            for (const auto& [vision, m] : {std::pair{"normal", kNormal}, std::pair{"protanopia", kProtanopia},
                                            std::pair{"deuteranopia", kDeuteranopia}}) {
                EXPECT_GE(SeenDifference(c.color, c.neighbours[i], m), kClearlyDifferent)
                    << c.name << ", neighbour " << i << ", " << vision;
            }
        }
    }
}

TEST(LinePalette, SimulationTurnsRedAndGreenAlike) {
    // The check above is only worth something if the simulation really loses red-green contrast.
    const Color red{0.8f, 0.3f, 0.2f, 1};
    const Color green{0.45f, 0.5f, 0.2f, 1};
    EXPECT_GT(SeenDifference(red, green, kNormal), 30);
    EXPECT_LT(SeenDifference(red, green, kDeuteranopia), 12);
}

}  // namespace
}  // namespace ryn
