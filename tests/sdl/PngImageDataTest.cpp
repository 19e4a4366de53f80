// A PNG's image data deflated in strips: however the rows are split, the stream inflates (checksum
// included) to the rows in order, each led by its filter byte, red and blue swapped when asked.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <zlib.h>

#include "engine/sdl/PngImageData.h"

namespace ryn {
namespace {

std::vector<std::uint8_t> Inflated(const std::vector<std::uint8_t>& stream, std::size_t size) {
    std::vector<std::uint8_t> out(size + 1);  // one more, so a stream that holds too much shows
    uLongf length = static_cast<uLongf>(out.size());
    if (uncompress(out.data(), &length, stream.data(), static_cast<uLong>(stream.size())) != Z_OK) return {};
    out.resize(length);
    return out;
}

TEST(PngImageDataTest, AnySplitInflatesToTheRowsInOrder) {
    struct Case {
        int rows, strips;
        bool swap;
    };
    // One strip, several, more strips than rows, a strip count that does not divide the rows, no rows.
    const Case cases[] = {{5, 1, false}, {5, 2, true},    {3, 8, false}, {1, 4, true},
                          {97, 7, true}, {200, 3, false}, {0, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows in " << c.strips << " strips");
        constexpr int kWidth = 37;
        constexpr std::ptrdiff_t kPitch = kWidth * 4 + 12;  // rows with padding, which is not written
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kPitch * c.rows));
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>((i * 7 + i / 300) % 251);
        const PngRows rows{
            .first = pixels.data(), .count = c.rows, .bytes = kWidth * 4, .pitch = kPitch, .swapRedBlue = c.swap};
        std::vector<std::uint8_t> want;
        for (int y = 0; y < c.rows; ++y) {
            want.push_back(0);
            for (int x = 0; x < kWidth; ++x) {
                const std::uint8_t* p = pixels.data() + y * kPitch + x * 4;
                want.insert(want.end(), {c.swap ? p[2] : p[0], p[1], c.swap ? p[0] : p[2], p[3]});
            }
        }
        EXPECT_EQ(Inflated(DeflatePngRows(rows, c.strips), want.size()), want);
    }
}

}  // namespace
}  // namespace ryn
