// A PNG's image data (the zlib stream its IDAT chunks carry) for 8-bit four-channel rows, deflated in
// horizontal strips at once: a frame's deflate was most of a screenshot run's time, and strips share
// nothing. Each strip ends on a byte boundary, so the strips joined are one stream that any decoder reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ryn {

struct PngRows {
    const std::uint8_t* first = nullptr;
    int count = 0;
    std::size_t bytes = 0;     // of pixels in one row
    std::ptrdiff_t pitch = 0;  // from one row's start to the next
    bool swapRedBlue = false;  // B, G, R, A pixels, written as R, G, B, A
};

// The stream for `rows`, each led by filter "none", deflated at level 1 in at most `strips` strips
// (at least one, at most one per row). Empty when zlib fails.
std::vector<std::uint8_t> DeflatePngRows(const PngRows& rows, int strips);

// The strips the process's cores can deflate at once, for an image of `rowCount` rows.
int PngStripsFor(int rowCount);

}  // namespace ryn
