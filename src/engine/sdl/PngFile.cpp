// PNG writing through SDL_image.
#include "engine/sdl/PngFile.h"

#include <string>
#include <system_error>

#include <SDL_image.h>

#include "engine/Log.h"

namespace ryn {

bool WritePng(SDL_Surface* image, const std::filesystem::path& file, const Log& log) {
    if (!image) {
        log.Error("no image to write to " + file.string());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(image, file.c_str()) != 0) {
        log.Error("cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace ryn
