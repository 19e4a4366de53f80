// SdlWindow: creates the high-density window and reports whether a display shows it.
#include "engine/sdl/SdlWindow.h"

#include "engine/AssetSource.h"
#include "engine/Log.h"
#include "engine/sdl/PngFile.h"

namespace ryn {

SdlWindow::SdlWindow(const std::string& title, int width, int height, const Log& log)
    : libraries_(SDL_INIT_VIDEO | SDL_INIT_EVENTS, log) {
    // A finger drives the same pointer as the mouse; the mouse never pretends to be a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A puzzle game is not a reason to keep the desktop from sleeping.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        log.Error(std::string("cannot open the window: ") + SDL_GetError());
        return;
    }
    log.Info("video driver: " + VideoDriver());
}

bool SdlWindow::SetIcon(const AssetSource& assets, std::string_view name, const Log& log) {
    const RegularFileText png = assets.Read(name, kMaxAssetBytes);
    const SurfacePtr image = png.Read() ? DecodePng(png.text) : nullptr;
    if (!image) {
        log.Warning("the window icon " + std::string(name) +
                    (png.Read() ? " is not a readable PNG" : " " + png.Problem()));
        return false;
    }
    SDL_SetWindowIcon(window_.get(), image.get());
    return true;
}

std::string SdlWindow::VideoDriver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

bool SdlWindow::Invisible() const {
    const std::string driver = VideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

Vec2 SdlWindow::PointsToPixels(Vec2 points) const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    if (SDL_Renderer* renderer = SDL_GetRenderer(window_.get()))
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
    else
        SDL_GetWindowSizeInPixels(window_.get(), &pw, &ph);
    if (w <= 0 || h <= 0) return points;
    return {points.x * static_cast<float>(pw) / static_cast<float>(w),
            points.y * static_cast<float>(ph) / static_cast<float>(h)};
}

}  // namespace ryn
