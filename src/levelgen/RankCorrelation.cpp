// Ranks, then the Pearson correlation of the ranks with the positions.
#include "levelgen/RankCorrelation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ryn::levelgen {

namespace {

// Measures how steadily a series rises with its position. Ranks sorts indices instead of values,
// so each rank can be written back to its value's own place, and RankCorrelationWithIndex then
// correlates those ranks with 0, 1, 2 and so on.
std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        // For 3, 5, 5, 9 the ranks become 0, 1.5, 1.5 and 3.
        const double mean = (static_cast<double>(i) + static_cast<double>(j)) / 2.0;
        for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = mean;
        i = j + 1;
    }
    return ranks;
}

}  // namespace

double RankCorrelationWithIndex(const std::vector<double>& values) {
    const std::size_t n = values.size();
    if (n < 2) return 0.0;
    const std::vector<double> r = Ranks(values);
    // Sharing ranks among ties keeps their sum, so this is the mean of both series.
    const double mean = (static_cast<double>(n) - 1.0) / 2.0;
    double sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) - mean;
        const double y = r[i] - mean;
        sxy += x * y;
        sxx += x * x;
        syy += y * y;
    }
    // syy is zero when all values are equal, which would divide by zero.
    return syy == 0.0 ? 0.0 : sxy / std::sqrt(sxx * syy);
}

}  // namespace ryn::levelgen
