// Fonts by face, weight and size: each size its own font, so glyphs cached at one size survive a text
// at another, with a bound on how many stay open.
#include <gtest/gtest.h>

#include "engine/FileAssetSource.h"
#include "engine/Log.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlLibraries.h"

namespace ryn {
namespace {

class FontLibraryTest : public ::testing::Test {
protected:
    Log log_{[](LogLevel, std::string_view) {}};
    SdlLibraries libraries_{0, log_};
    FileAssetSource assets_{RYN_ASSET_DIR};
    FontLibrary fonts_{log_, assets_};
};

TEST_F(FontLibraryTest, EverySizeKeepsItsOwnFont) {
    ASSERT_TRUE(libraries_.Ok());
    for (FontFace face : {FontFace::Latin, FontFace::Hangul}) {
        for (bool bold : {false, true}) {
            TTF_Font* small = fonts_.Get(face, bold, 20);
            TTF_Font* large = fonts_.Get(face, bold, 40);
            ASSERT_TRUE(small && large);
            EXPECT_LT(TTF_FontHeight(small), TTF_FontHeight(large)) << "asking for 40 left 20 as it was";
            EXPECT_EQ(fonts_.Get(face, bold, 20), small);
        }
    }
}

TEST_F(FontLibraryTest, OnlyTheMostRecentSizesStayOpen) {
    ASSERT_TRUE(libraries_.Ok());
    TTF_Font* first = fonts_.Get(FontFace::Latin, false, 10);
    for (int size = 11; size < 60; ++size) {
        TTF_Font* font = fonts_.Get(FontFace::Latin, false, size);
        ASSERT_TRUE(font) << size;
        EXPECT_LE(fonts_.OpenSizes(), FontLibrary::kMostOpenSizes);
        fonts_.Get(FontFace::Latin, false, 10);  // kept open by its use
    }
    EXPECT_EQ(fonts_.Get(FontFace::Latin, false, 10), first);
}

}  // namespace
}  // namespace ryn
