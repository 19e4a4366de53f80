// Portable range mapping over std::mt19937.
#include "levelgen/SeededRandom.h"

namespace ryn::levelgen {

std::uint32_t SeededRandom::Below(std::uint32_t bound) {
    // Rejection keeps every value equally likely: words past the last whole multiple of bound retry.
    // (0 - bound) % bound is 2^32 mod bound in one division.
    const std::uint32_t limit = 0xFFFFFFFFu - (0u - bound) % bound;
    std::uint32_t word = static_cast<std::uint32_t>(engine_());
    while (word > limit) word = static_cast<std::uint32_t>(engine_());
    return word % bound;
}

int SeededRandom::Range(int lo, int hi) {
    return lo + static_cast<int>(Below(static_cast<std::uint32_t>(hi - lo) + 1u));
}

double SeededRandom::Unit() { return static_cast<double>(engine_()) / 4294967296.0; }

int SeededRandom::PickWeighted(const std::vector<double>& weights) {
    double total = 0.0;
    for (double w : weights) total += w;
    if (total <= 0.0) return -1;
    double r = Unit() * total;
    int last = -1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0.0) continue;
        last = static_cast<int>(i);
        if (r < weights[i]) return last;
        r -= weights[i];
    }
    return last;  // rounding left r just past the end: the last positive weight takes it
}

}  // namespace ryn::levelgen
