// One weight for a run of text: in a line with Hangul, the Latin letters and digits draw stems as
// wide as the Hangul beside them, regular and bold; and a bold Korean text is as heavy as a bold
// English one, so Korean buttons do not look lighter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/FileAssetSource.h"
#include "engine/Log.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/TextRasterizer.h"

namespace ryn {
namespace {

constexpr int kPixels = 40;
constexpr double kSameWeight = 0.15;  // stems within this share of each other read as one weight

class TextWeightTest : public ::testing::Test {
protected:
    // The widths of the upright strokes a one-line text crosses halfway up its image, in pixels of
    // coverage, left to right.
    std::vector<double> Stems(const std::string& text, bool bold) {
        SurfacePtr image = rasterizer_.Render({.text = text, .pixelSize = kPixels, .bold = bold});
        EXPECT_NE(image, nullptr);
        if (!image) return {};
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + image->h / 2 * image->pitch);
        std::vector<double> stems;
        bool inside = false;
        for (int x = 0; x < image->w; ++x) {
            const double coverage = (row[x] >> 24) / 255.0;
            if (coverage > 0 && !inside) stems.push_back(0);
            inside = coverage > 0;
            if (inside) stems.back() += coverage;
        }
        return stems;
    }

    static void ExpectOneWeight(const std::vector<double>& stems, const std::string& what) {
        ASSERT_FALSE(stems.empty()) << what;
        const auto [thinnest, thickest] = std::minmax_element(stems.begin(), stems.end());
        EXPECT_LE(*thickest, *thinnest * (1 + kSameWeight))
            << what << ": stems from " << *thinnest << " to " << *thickest << " px";
    }

    Log log_{[](LogLevel, std::string_view) {}};
    SdlLibraries libraries_{0, log_};
    FileAssetSource assets_{RYN_ASSET_DIR};
    FontLibrary fonts_{log_, assets_};
    TextRasterizer rasterizer_{fonts_};
};

TEST_F(TextWeightTest, ALineWithHangulDrawsItsLatinLettersAndDigitsAtTheSameWeight) {
    for (const bool bold : {false, true}) {
        const std::vector<double> stems = Stems("\u3163 l 1 I", bold);  // the vowel ㅣ is one upright stroke
        EXPECT_EQ(stems.size(), 4u);
        ExpectOneWeight(stems, bold ? "bold" : "regular");
    }
}

TEST_F(TextWeightTest, BoldKoreanIsAsHeavyAsBoldEnglish) {
    const std::vector<double> english = Stems("l I", true);
    const std::vector<double> korean = Stems("\u3163", true);
    ASSERT_EQ(english.size(), 2u);
    ASSERT_EQ(korean.size(), 1u);
    ExpectOneWeight({english[0], english[1], korean[0]}, "bold");
}

}  // namespace
}  // namespace ryn
