// PNG files to and from SDL surfaces.
#pragma once

#include <filesystem>

#include <SDL.h>

#include "engine/sdl/SdlHandles.h"

namespace ryn {

class Log;

// Writes the surface, creating the folder when needed. Returns false (and logs why) when it cannot.
bool WritePng(SDL_Surface* image, const std::filesystem::path& file, const Log& log);
// The image as a 32-bit surface with alpha; null when the file is missing or not a readable PNG.
SurfacePtr ReadPng(const std::filesystem::path& file);

}  // namespace ryn
