// Spearman's rank correlation of a series with its own order (1 for a series that only rises).
#pragma once

#include <vector>

namespace ryn::levelgen {

// Ties share the mean of their ranks; 0 for fewer than two values.
double RankCorrelationWithIndex(const std::vector<double>& values);

}  // namespace ryn::levelgen
