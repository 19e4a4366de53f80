// Exponential, logarithm and whole powers from the four basic operations only, which IEEE 754 rounds
// the same everywhere: the C library's exp, log and pow may differ in the last bit from one processor
// (or one library build) to another, and one bit is enough to make the generator choose another level.
#pragma once

#include <cmath>

namespace ryn::levelgen {

inline double Squared(double x) { return x * x; }

// base^n for a whole n >= 0, by repeated multiplication.
inline double WholePower(double base, int n) {
    double result = 1.0;
    for (int i = 0; i < n; ++i) result *= base;
    return result;
}

// ln(x) for x > 0: x = m * 2^e with m in [sqrt(1/2), sqrt(2)), then the series of 2 atanh(s),
// s = (m - 1) / (m + 1). frexp and ldexp are exact.
inline double PortableLog(double x) {
    constexpr double kLn2 = 0.69314718055994530942;
    constexpr double kSqrtHalf = 0.70710678118654752440;
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < kSqrtHalf) {
        m *= 2.0;
        --e;
    }
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    double term = s, sum = 0.0;
    for (int k = 1; k < 40; k += 2) {
        sum += term / k;
        term *= s2;
    }
    return 2.0 * sum + e * kLn2;
}

// e^x: x = k ln2 + r with |r| <= ln2 / 2, then the Taylor series of e^r.
inline double PortableExp(double x) {
    constexpr double kLn2 = 0.69314718055994530942;
    const double k = std::floor(x / kLn2 + 0.5);
    const double r = x - k * kLn2;
    double term = 1.0, sum = 1.0;
    for (int n = 1; n < 30; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

inline double PortableLog2(double x) { return PortableLog(x) / 0.69314718055994530942; }

inline double PortableCbrt(double x) { return x > 0.0 ? PortableExp(PortableLog(x) / 3.0) : 0.0; }

}  // namespace ryn::levelgen
