// Range mapping over the 32-bit stream, written out so every platform gives the same numbers.
#include "engine/Random.h"

#include <cmath>

namespace ryn {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t scaled = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(scaled));
}

float Random::Value() { return static_cast<float>(static_cast<double>(Next()) / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vec2 Random::OnUnitCircle() {
    const float angle = Value() * 2 * 3.14159265358979323846f;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace ryn
