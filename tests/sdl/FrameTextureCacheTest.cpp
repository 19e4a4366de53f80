// The texture cache's bounds: old entries go by age and, past a pixel budget, least recently used
// first, but never what the frame just drawn or the frame layer still shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/FrameTextureCache.h"

namespace ryn {
namespace {

class FrameTextureCacheTest : public ::testing::Test {
protected:
    SurfacePtr target_{SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer_{SDL_CreateSoftwareRenderer(target_.get())};

    // 10 x 10 textures: 100 pixels each.
    std::function<TexturePtr()> Make() {
        return [this] {
            return TexturePtr(
                SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 10, 10));
        };
    }
};

TEST_F(FrameTextureCacheTest, ChangingKeysStayWithinThePixelBudget) {
    ASSERT_TRUE(renderer_);
    FrameTextureCache<std::string> cache(120, 1000);
    for (int frame = 0; frame < 50; ++frame) {
        ASSERT_TRUE(cache.Get("counter " + std::to_string(frame), Make()));
        cache.EndFrame();
        EXPECT_LE(cache.Pixels(), 1000u) << frame;
    }
    EXPECT_EQ(cache.Size(), 10u);
}

TEST_F(FrameTextureCacheTest, TheFrameJustDrawnAndThePinnedFrameAreKeptOverBudget) {
    ASSERT_TRUE(renderer_);
    FrameTextureCache<std::string> cache(120, 150);
    SDL_Texture* pinned = cache.Get("layer", Make());
    const std::uint64_t layerFrame = cache.Frame();
    cache.EndFrame();
    for (int frame = 0; frame < 5; ++frame) {
        for (int i = 0; i < 3; ++i) cache.Get("item " + std::to_string(frame) + "/" + std::to_string(i), Make());
        cache.EndFrame(layerFrame);
        EXPECT_EQ(cache.Size(), 4u) << "this frame's three and the layer's one";
    }
    EXPECT_EQ(cache.Get("layer", Make()), pinned);
}

}  // namespace
}  // namespace ryn
