// The seeded random source. Built on the standard's mt19937 bit stream with our own range mapping,
// so a seed gives the same numbers on every platform.
#pragma once

#include <cstdint>
#include <random>

#include "engine/Math.h"

namespace ryn {

class Random final {
public:
    explicit Random(std::uint32_t seed = 1) : seed_(seed), bits_(seed) {}

    void Seed(std::uint32_t seed) {
        seed_ = seed;
        bits_.seed(seed);
    }
    std::uint32_t CurrentSeed() const { return seed_; }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value();  // [0, 1]
    Vec2 OnUnitCircle();
    std::uint32_t Next() { return static_cast<std::uint32_t>(bits_()); }

private:
    std::uint32_t seed_;
    std::mt19937 bits_;
};

}  // namespace ryn
