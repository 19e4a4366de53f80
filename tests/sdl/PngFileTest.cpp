// Writing PNGs: whatever the surface's pixel layout (the game's own frames are written without a copy,
// others converted first), the file decodes to the same colours, alpha included.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/RegularFile.h"
#include "engine/sdl/PngFile.h"

namespace ryn {
namespace {

TEST(PngFileTest, EveryPixelLayoutWritesTheSameColours) {
    struct Case {
        const char* name;
        Uint32 format;
    };
    const Case cases[] = {
        {"the game's frames (ARGB8888)", SDL_PIXELFORMAT_ARGB8888},
        {"RGBA bytes", SDL_PIXELFORMAT_RGBA32},
        {"RGBA8888, converted", SDL_PIXELFORMAT_RGBA8888},
    };
    const Uint8 colours[][4] = {{255, 0, 0, 255}, {0, 128, 255, 255}, {10, 20, 30, 40}, {200, 150, 100, 0}};
    const Log log{[](LogLevel, std::string_view) {}};
    const auto file = std::filesystem::temp_directory_path() / "ryn-sdl-test" / "layout.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows of three distinct pixels, so a swapped channel or a wrong stride shows.
        const SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, c.format));
        ASSERT_TRUE(image);
        for (int i = 0; i < 6; ++i) {
            const Uint8* rgba = colours[i % 4];
            auto* row = static_cast<Uint8*>(image->pixels) + (i / 3) * image->pitch;
            const Uint32 value = SDL_MapRGBA(image->format, rgba[0], rgba[1], rgba[2], rgba[3]);
            SDL_memcpy(row + (i % 3) * 4, &value, sizeof value);
        }
        ASSERT_TRUE(WritePng(image.get(), file, log));
        const SurfacePtr back(DecodePng(ReadRegularFile(file, 1u << 20).text));
        ASSERT_TRUE(back);
        ASSERT_EQ(back->w, 3);
        ASSERT_EQ(back->h, 2);
        for (int i = 0; i < 6; ++i) {
            const auto* px = static_cast<const Uint8*>(back->pixels) + (i / 3) * back->pitch + (i % 3) * 4;
            Uint32 value = 0;
            SDL_memcpy(&value, px, sizeof value);
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(value, back->format, &r, &g, &b, &a);
            const Uint8* want = colours[i % 4];
            EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{want[0], want[1], want[2], want[3]}))
                << "pixel " << i;
        }
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace ryn
