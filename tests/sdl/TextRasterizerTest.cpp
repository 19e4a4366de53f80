// The text image's bound: however long the text, the image holds no more than its box shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/FileAssetSource.h"
#include "engine/Log.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/TextRasterizer.h"

namespace ryn {
namespace {

// Compares what Measure and Render give for the same TextLayoutKey: Measure reports the extent of
// the whole text, while Render may cut the image down to the box. One test feeds texts far too
// large for their box and requires the cut; the other feeds texts that fit and requires image and
// extent to agree to the pixel.
std::string Repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

class TextRasterizerTest : public ::testing::Test {
protected:
    // Members are built in this order, and the fonts and the rasterizer take earlier members as
    // constructor arguments, so keep the order.
    Log log_{[](LogLevel, std::string_view) {}};
    SdlLibraries libraries_{0, log_};
    FileAssetSource assets_{RYN_ASSET_DIR};
    FontLibrary fonts_{log_, assets_};
    TextRasterizer rasterizer_{fonts_};
};

TEST_F(TextRasterizerTest, TheImageNeverOutgrowsItsBox) {
    ASSERT_TRUE(libraries_.Ok());
    const struct {
        const char* name;
        std::string text;
        int wrapWidth, boxHeight;
    } cases[] = {
        {"many words", Repeated("word ", 20000), 200, 100},
        {"many lines", Repeated("words on a line\n", 20000), 200, 100},
        {"one endless word", Repeated("x", 100000), 200, 100},
        {"endless Hangul", Repeated("가", 50000), 200, 100},
        {"box lower than a line", Repeated("word ", 20000), 200, 5},
    };
    for (const auto& c : cases) {
        const TextLayoutKey key{.text = c.text, .pixelSize = 20, .wrapWidth = c.wrapWidth, .boxHeight = c.boxHeight};
        const TextExtent whole = rasterizer_.Measure(key);
        const SurfacePtr image = rasterizer_.Render(key);
        ASSERT_TRUE(image) << c.name;
        // The box of height 5 is lower than one line at 20 pixels, so the height limit there
        // becomes that of a single line.
        const int oneLine = rasterizer_.Measure({.text = "x", .pixelSize = 20}).height;
        EXPECT_GT(image->w, c.wrapWidth / 2) << c.name << ": the box is still filled";
        EXPECT_LE(image->w, c.wrapWidth) << c.name;
        EXPECT_LE(image->h, std::max(c.boxHeight, oneLine)) << c.name;
        // Guards the cases themselves: a text that fitted its box would meet the limits above
        // without any cutting.
        EXPECT_TRUE(whole.width > c.wrapWidth || whole.height > c.boxHeight) << c.name << ": measured whole";
    }
}

TEST_F(TextRasterizerTest, ATextThatFitsItsBoxIsDrawnWhole) {
    ASSERT_TRUE(libraries_.Ok());
    for (const char* text : {"Draw every line", "one two three\nfour", "모든 선을 한 번에"}) {
        const TextLayoutKey key{.text = text, .pixelSize = 20, .wrapWidth = 120, .boxHeight = 200};
        const TextExtent extent = rasterizer_.Measure(key);
        const SurfacePtr image = rasterizer_.Render(key);
        ASSERT_TRUE(image) << text;
        EXPECT_EQ(image->w, extent.width) << text;
        EXPECT_EQ(image->h, extent.height) << text;
    }
}

}  // namespace
}  // namespace ryn
