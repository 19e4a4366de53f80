// PNG images through libpng: decoded from memory through its simplified interface, written through the
// full one. Writing is tuned for speed (a capture is taken while the game runs, and a screenshot run
// spends a good part of its time here), so a larger file is better than a stall: no row filters, deflate
// at level 1 in strips at once, and libpng writes the chunks.
#include "engine/sdl/PngFile.h"

#include <string>
#include <system_error>
#include <vector>

#include <cstdio>

#include <png.h>

#include "engine/Log.h"
#include "engine/sdl/PngImageData.h"

namespace ryn {

namespace {

// The image data of the rows, B, G, R, A pixels written as R, G, B, A.
std::vector<std::uint8_t> ImageData(const SDL_Surface& image, bool bgra) {
    const PngRows rows{.first = static_cast<const std::uint8_t*>(image.pixels),
                       .count = image.h,
                       .bytes = static_cast<std::size_t>(image.w) * 4,
                       .pitch = image.pitch,
                       .swapRedBlue = bgra};
    return DeflatePngRows(rows, PngStripsFor(image.h));
}

// Only plain values live here: libpng reports a failure by a long jump back to the setjmp.
bool WriteChunks(std::FILE* out, const SDL_Surface& image, const std::vector<std::uint8_t>& data) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.w), static_cast<png_uint_32>(image.h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), data.data(), data.size());
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Rows are deflated from R, G, B, A or B, G, R, A bytes; any other layout is converted first. The
// game's frames are B, G, R, A, so they are written without a copy.
bool WritableAsIs(const SDL_Surface& image) {
    const Uint32 format = image.format->format;
    return (format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_BGRA32) && !SDL_MUSTLOCK(&image);
}

}  // namespace

bool WritePng(SDL_Surface* image, const std::filesystem::path& file, const Log& log) {
    if (!image) {
        log.Error("no image to write to " + file.string());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    SurfacePtr converted;
    if (!WritableAsIs(*image)) {
        converted.reset(SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) {
            log.Error("cannot write " + file.string() + ": " + SDL_GetError());
            return false;
        }
    }
    const SDL_Surface& rows = converted ? *converted : *image;
    const std::vector<std::uint8_t> data = ImageData(rows, rows.format->format == SDL_PIXELFORMAT_BGRA32);
    std::FILE* out = data.empty() ? nullptr : std::fopen(file.c_str(), "wb");  // empty: deflate failed
    bool written = out && WriteChunks(out, rows, data);
    if (out && std::fclose(out) != 0) written = false;  // a full disk shows only when the last bytes go
    if (!written) {
        log.Error("cannot write " + file.string());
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
