// Keeps SDL subsystems and SDL_ttf initialised for as long as an instance lives.
// Each backend object holds one; the libraries count their users, so instances may overlap.
#pragma once

#include <cstdint>

namespace ryn {

class Log;

class SdlLibraries final {
public:
    // `subsystems` are SDL_INIT_* flags; 0 is enough for offscreen drawing.
    SdlLibraries(std::uint32_t subsystems, const Log& log);
    ~SdlLibraries();

    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool Ok() const { return ok_; }

private:
    std::uint32_t subsystems_;
    bool sdlUp_ = false;
    bool ttfUp_ = false;
    bool ok_ = false;
};

}  // namespace ryn
