// Writes an SDL surface as a PNG file, creating the folder when needed.
#pragma once

#include <filesystem>

#include <SDL.h>

namespace ryn {

class Log;

// Returns false (and logs why) when the file cannot be written.
bool WritePng(SDL_Surface* image, const std::filesystem::path& file, const Log& log);

}  // namespace ryn
