// WindowRenderer: the window's SDL renderer and the frames presented through it.
#include "engine/sdl/WindowRenderer.h"

#include <string>

#include "engine/Log.h"
#include "engine/sdl/PngFile.h"

namespace ryn {

WindowRenderer::WindowRenderer(SDL_Window* window, const Log& log, std::filesystem::path spriteFolder)
    : window_(window), log_(log), fonts_(log), spriteFolder_(std::move(spriteFolder)) {
    const Uint32 choices[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED,
                              SDL_RENDERER_SOFTWARE};
    for (Uint32 flags : choices) {
        renderer_.reset(SDL_CreateRenderer(window, -1, flags));
        if (renderer_) break;
    }
    if (!renderer_) {
        log_.Error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_.get(), &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    log_.Info(std::string("renderer: ") + info.name + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    DropTextures();
}

void WindowRenderer::DropTextures() {
    if (renderer_) painter_ = std::make_unique<FramePainter>(renderer_.get(), fonts_, log_, spriteFolder_);
}

int WindowRenderer::PixelWidth() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return w;
}

int WindowRenderer::PixelHeight() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return h;
}

void WindowRenderer::Draw(const DrawList& frame) {
    // The software renderer draws into the window surface; lines go straight into it too.
    SDL_Surface* target = software_ ? SDL_GetWindowSurface(window_) : nullptr;
    painter_->Paint(frame, PixelWidth(), PixelHeight(), target);
}

void WindowRenderer::Present(const DrawList& frame) {
    if (!painter_) return;
    Draw(frame);
    SDL_RenderPresent(renderer_.get());
}

bool WindowRenderer::SaveFrame(const DrawList& frame, const std::filesystem::path& png) {
    if (!painter_) return false;
    Draw(frame);
    const int w = PixelWidth(), h = PixelHeight();
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    const bool read = image && SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                    image->pixels, image->pitch) == 0;
    SDL_RenderPresent(renderer_.get());
    if (!read) {
        log_.Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return WritePng(image.get(), png, log_);
}

}  // namespace ryn
