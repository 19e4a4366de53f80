// Sharing from the results panel: the picture is written under the screenshot's name and handed to
// the device, with the two log lines.
#include <filesystem>
#include <fstream>

#include "PlayFixture.h"
#include "linepuzzle/NativeShare.h"

namespace ryn::test {
namespace {

// Plays level 1-1 to its end so that the results panel with its "Share" button is up, then checks
// the file, the log and what the device received. Each test starts from a freshly solved level.
// The second test takes the renderer away, which leaves no picture to write.
class NativeShareTest : public PlayFixture {
protected:
    void SetUp() override {
        CopyLevel(1, 1);
        Play(1, 1);
        Draw({2, 0, 1, 2, 3});
        harness_.Advance(0.5);
    }
    std::filesystem::path Picture() const { return harness_.DataFolder() / "varnok_ryn.png"; }
};

TEST_F(NativeShareTest, ShareWritesThePictureAndHandsItToTheDevice) {
    // Removes any earlier picture, so the file found after the tap must come from this share.
    std::filesystem::remove(Picture());
    ASSERT_TRUE(harness_.Tap("Share"));
    ASSERT_TRUE(std::filesystem::exists(Picture()));
    std::ifstream png(Picture(), std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file begins with one non-text byte followed by the letters PNG, so the comparison
    // starts at the second byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_TRUE(harness_.Logged("[GeneralShare] File exist : True"));
    EXPECT_TRUE(harness_.Logged("[GeneralShare] file path : " + Picture().string()));
    ASSERT_EQ(harness_.Device().sharedImages.size(), 1u);
    EXPECT_EQ(harness_.Device().sharedImages[0], Picture());
    EXPECT_EQ(harness_.Device().sharedTexts[0], "");
}

TEST_F(NativeShareTest, WithoutARendererNothingIsShared) {
    harness_.GetEngine().SetRenderer(nullptr);
    // Called on the component directly, so the result does not depend on a tap reaching the
    // button.
    harness_.Find("Share")->GetComponent<NativeShare>()->ShareScreenshotWithText();
    EXPECT_FALSE(std::filesystem::exists(Picture())) << "the old screenshot is not shared in its place";
    EXPECT_TRUE(harness_.Logged("[GeneralShare] File exist : False"));
    EXPECT_TRUE(harness_.Device().sharedImages.empty());
}

}  // namespace
}  // namespace ryn::test
