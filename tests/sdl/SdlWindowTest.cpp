// The window's icon on SDL's dummy video driver: the shipped image is set, a missing or broken one is
// logged and the window opens without it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/FileAssetSource.h"
#include "engine/Log.h"
#include "engine/sdl/SdlWindow.h"
#include "support/MemoryAssets.h"

namespace ryn {
namespace {

TEST(SdlWindow, ShowsTheShippedIconAndLogsOneItCannotRead) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::vector<std::string> lines;
    const Log log([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    SdlWindow window("Ryn", 270, 480, log);
    ASSERT_TRUE(window.Ok());
    EXPECT_STREQ(SDL_GetWindowTitle(window.Get()), "Ryn");
    lines.clear();
    EXPECT_TRUE(window.SetIcon(FileAssetSource(RYN_ASSET_DIR), "icons/ryn-128.png", log));
    EXPECT_TRUE(lines.empty());

    const MemoryAssets broken(MemoryAssets::Files{{"icons/ryn-128.png", "\x89PNG\r\n\x1a\n cut short"}});
    EXPECT_FALSE(window.SetIcon(broken, "icons/ryn-128.png", log));
    EXPECT_FALSE(window.SetIcon(broken, "icons/ryn-64.png", log));
    EXPECT_EQ(lines, (std::vector<std::string>{"the window icon icons/ryn-128.png is not a readable PNG",
                                               "the window icon icons/ryn-64.png is missing"}));
}

}  // namespace
}  // namespace ryn
