// The checks over a whole set (every shipped level, a year of days) take every Nth item when
// RYN_SAMPLE_STRIDE is N: the sanitizer runs, many times slower, check a spread sample of the set.
#pragma once

#include <cstdlib>

namespace ryn::test {

inline int SampleStride() {
    const char* text = std::getenv("RYN_SAMPLE_STRIDE");
    const int stride = text ? std::atoi(text) : 1;
    return stride > 1 ? stride : 1;
}

}  // namespace ryn::test
