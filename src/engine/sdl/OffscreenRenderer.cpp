// OffscreenRenderer: a software renderer over an in-memory surface, saved as PNG on request.
#include "engine/sdl/OffscreenRenderer.h"

#include <string>

#include "engine/Log.h"
#include "engine/sdl/PngFile.h"

namespace ryn {

OffscreenRenderer::OffscreenRenderer(int width, int height, const Log& log, const AssetSource& assets, bool keepLayer)
    : log_(log), width_(width), height_(height), libraries_(0, log), fonts_(log, assets) {
    image_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // The renderer draws into the pixels of image_, so the surface must outlive it; the member
    // order in the class destroys the renderer first.
    if (image_) renderer_.reset(SDL_CreateSoftwareRenderer(image_.get()));
    // A failed surface also ends here, since renderer_ then stays null. With painter_ unset,
    // Present does nothing.
    if (!renderer_) {
        log_.Error(std::string("cannot create the offscreen renderer: ") + SDL_GetError());
        return;
    }
    painter_ = std::make_unique<FramePainter>(renderer_.get(), fonts_, log_, assets, keepLayer);
}

void OffscreenRenderer::Present(const DrawList& frame) {
    if (!painter_) return;
    painter_->Paint(frame, width_, height_, image_.get());
    // Presenting flushes the commands SDL has queued, so the surface holds the finished frame
    // before SaveFrame or Pixel reads it.
    SDL_RenderPresent(renderer_.get());
}

bool OffscreenRenderer::SaveFrame(const DrawList& frame, const std::filesystem::path& png) {
    Present(frame);
    return WritePng(image_.get(), png, log_);
}

Rgba8 OffscreenRenderer::Pixel(int x, int y) const {
    if (!image_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Rows are stepped by pitch, in bytes, because SDL may pad them beyond width times four.
    const auto* row = static_cast<const std::uint8_t*>(image_->pixels) + y * image_->pitch;
    Uint32 value = 0;
    // Four bytes are copied as one value, bytes 12 to 15 for x = 3, and the surface's format then
    // sorts out the channels.
    SDL_memcpy(&value, row + x * 4, sizeof value);
    Rgba8 p;
    SDL_GetRGBA(value, image_->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

}  // namespace ryn
