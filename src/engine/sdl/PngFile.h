// PNG images to files and from bytes, as SDL surfaces.
#pragma once

#include <filesystem>
#include <string_view>

#include <SDL.h>

#include "engine/sdl/SdlHandles.h"

namespace ryn {

class Log;

// Writes the surface, creating the folder when needed. Returns false (and logs why) when it cannot.
bool WritePng(SDL_Surface* image, const std::filesystem::path& file, const Log& log);
// The image as a 32-bit surface with alpha; null when the bytes are not a readable PNG.
SurfacePtr DecodePng(std::string_view bytes);

}  // namespace ryn
