// WindowRenderer: the window's SDL renderer and the frames presented through it.
#include "engine/sdl/WindowRenderer.h"

#include <string>
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Log.h"
#include "engine/sdl/PngFile.h"

namespace ryn {

namespace {

// Whether an OpenGL renderer is in fact Mesa's rasteriser on the CPU (no GPU, or a virtual display):
// there SDL's software renderer draws the same frames for a fraction of the CPU time.
bool OpenGlOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view gl(reinterpret_cast<const char*>(name));
    return gl.find("llvmpipe") != std::string_view::npos || gl.find("softpipe") != std::string_view::npos ||
           gl.find("Software Rasterizer") != std::string_view::npos;
}

// The CPU rasteriser's memory (its libraries' relocated pages, its compiler's heap) is not needed by
// the software renderer: unload OpenGL and give the freed heap back to the system (28 MB of private
// memory otherwise stays with the process for the whole run).
void ReleaseProbe(RendererPtr& probe) {
    probe.reset();
    SDL_GL_UnloadLibrary();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

WindowRenderer::WindowRenderer(SDL_Window* window, const Log& log, const AssetSource& assets, bool softwareKnown)
    : window_(window), log_(log), assets_(assets), fonts_(log, assets) {
    // A software renderer draws into the window surface; left to itself SDL may show that surface by
    // uploading it to an OpenGL texture every frame, which on a machine without a GPU costs more than
    // the drawing. The system's own framebuffer path (shared memory on X11) is far cheaper.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Uint32 choices[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED,
                              SDL_RENDERER_SOFTWARE};
    for (Uint32 flags : choices) {
        if (softwareKnown && (flags & SDL_RENDERER_SOFTWARE) == 0) continue;
        renderer_.reset(SDL_CreateRenderer(window, -1, flags));
        if (renderer_ && (flags & SDL_RENDERER_SOFTWARE) == 0 && OpenGlOnTheCpu(renderer_.get())) {
            log_.Info("OpenGL runs on the CPU here; drawing with the software renderer instead");
            foundGlOnCpu_ = true;
            ReleaseProbe(renderer_);
            renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
        }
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
    if (renderer_) painter_ = std::make_unique<FramePainter>(renderer_.get(), fonts_, log_, assets_);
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

// The software renderer's window surface is shown by copying it to the display: only the rectangles
// the frame changed are copied, so a small animation or a stroke's end costs its own pixels.
void WindowRenderer::Present(const DrawList& frame) {
    if (!painter_) return;
    if (std::exchange(overdrawn_, false)) painter_->ForgetScreen();
    Draw(frame);
    const std::vector<SDL_Rect>& changed = painter_->ChangedRects();
    const bool whole = changed.size() == 1 && changed.front().w == PixelWidth() && changed.front().h == PixelHeight();
    if (!software_ || whole) {
        SDL_RenderPresent(renderer_.get());
        return;
    }
    SDL_RenderFlush(renderer_.get());
    if (!changed.empty()) SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
}

long long WindowRenderer::ChangedPixels() const {
    long long pixels = 0;
    if (painter_) {
        for (const SDL_Rect& r : painter_->ChangedRects()) pixels += static_cast<long long>(r.w) * r.h;
    }
    return pixels;
}

void WindowRenderer::ForgetScreen() {
    if (painter_) painter_->ForgetScreen();
}

// The picture is drawn where the window's frame is drawn and read back without being shown; the
// window's surface then holds a frame the display does not, so the next frame is drawn and shown whole.
bool WindowRenderer::SaveFrame(const DrawList& frame, const std::filesystem::path& png) {
    if (!painter_) return false;
    overdrawn_ = true;
    Draw(frame);
    const int w = PixelWidth(), h = PixelHeight();
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    const bool read = image && SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image->pixels,
                                                    image->pitch) == 0;
    if (!read) {
        log_.Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return WritePng(image.get(), png, log_);
}

}  // namespace ryn
