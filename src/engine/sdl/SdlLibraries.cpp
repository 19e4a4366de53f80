// SdlLibraries: SDL subsystem and SDL_ttf init and quit, paired.
#include "engine/sdl/SdlLibraries.h"

#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"

namespace ryn {

SdlLibraries::SdlLibraries(std::uint32_t subsystems, const Log& log) : subsystems_(subsystems) {
    sdlUp_ = SDL_InitSubSystem(subsystems) == 0;
    if (!sdlUp_) log.Error(std::string("SDL could not start: ") + SDL_GetError());
    ttfUp_ = TTF_Init() == 0;
    if (!ttfUp_) log.Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    ok_ = sdlUp_ && ttfUp_;
}

SdlLibraries::~SdlLibraries() {
    if (ttfUp_) TTF_Quit();
    if (sdlUp_) SDL_QuitSubSystem(subsystems_);
    // The last user also lets SDL release what it keeps outside the subsystems (its D-Bus link).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace ryn
