// A seeded random source whose draws are the same on every platform: std::mt19937 words mapped to
// ranges by our own arithmetic, never by the standard distributions (their output differs between
// standard libraries, and the shipped levels must come out byte for byte the same everywhere).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace ryn::levelgen {

class SeededRandom final {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    // Uniform in [0, bound); bound must be at least 1.
    std::uint32_t Below(std::uint32_t bound);
    // Uniform in [lo, hi], both included; lo <= hi.
    int Range(int lo, int hi);
    // Uniform in [0, 1), 32 bits of resolution.
    double Unit();
    double Between(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    bool Chance(double p) { return Unit() < p; }
    // Index picked with probability proportional to its weight; -1 when every weight is 0.
    int PickWeighted(const std::vector<double>& weights);

private:
    std::mt19937 engine_;
};

}  // namespace ryn::levelgen
