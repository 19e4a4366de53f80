// PNG images through libpng's simplified interface. Writing is tuned for speed: a capture is taken while
// the game runs, so a larger file is better than a frame-long stall.
#include "engine/sdl/PngFile.h"

#include <string>
#include <system_error>

#include <png.h>

#include "engine/Log.h"

namespace ryn {

bool WritePng(SDL_Surface* image, const std::filesystem::path& file, const Log& log) {
    if (!image) {
        log.Error("no image to write to " + file.string());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Bytes in R, G, B, A order, whatever the surface holds.
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) {
        log.Error("cannot write " + file.string() + ": " + SDL_GetError());
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(rgba->w);
    png.height = static_cast<png_uint_32>(rgba->h);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (png_image_write_to_file(&png, file.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) == 0) {
        log.Error("cannot write " + file.string() + ": " + png.message);
        png_image_free(&png);
        return false;
    }
    return true;
}

SurfacePtr DecodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) return nullptr;
    png.format = PNG_FORMAT_RGBA;
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(png.width), static_cast<int>(png.height), 32,
                                                    SDL_PIXELFORMAT_ABGR8888));
    if (!image || png_image_finish_read(&png, nullptr, image->pixels, image->pitch, nullptr) == 0) {
        png_image_free(&png);
        return nullptr;
    }
    return image;
}

}  // namespace ryn
