// FrameLayer: copying whole rows between surfaces of one format is exact, so a restored frame is the
// very picture a full paint would give; a target texture is cleared opaque, so blending into it gives
// the screen's colours too.
#include "engine/sdl/FrameLayer.h"

#include <cstring>

namespace ryn {

namespace {

// Copies row by row because each surface may pad its rows differently: both step by their own
// pitch while only the pixels' bytes move, so 100 pixels of 4 bytes copy 400 bytes whatever the
// pitch. Both surfaces must share size and format, which Fits or the creation in BeginCapture
// ensures.
void CopyRows(const SDL_Surface& from, SDL_Surface& to) {
    const std::size_t rowBytes = static_cast<std::size_t>(from.w) * from.format->BytesPerPixel;
    for (int y = 0; y < from.h; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(to.pixels) + static_cast<std::ptrdiff_t>(y) * to.pitch,
                    static_cast<const std::uint8_t*>(from.pixels) + static_cast<std::ptrdiff_t>(y) * from.pitch,
                    rowBytes);
    }
}

}  // namespace

FrameLayer::FrameLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

void FrameLayer::Drop() { valid_ = false; }

// With a software target the surface's own size and format decide, and `width` and `height` go
// unread; otherwise the texture's size must equal them.
bool FrameLayer::Fits(int width, int height, SDL_Surface* softwareTarget) const {
    if (softwareTarget) {
        return pixels_ && target_ == softwareTarget && pixels_->w == softwareTarget->w &&
               pixels_->h == softwareTarget->h && pixels_->format->format == softwareTarget->format->format;
    }
    int w = 0, h = 0;
    return texture_ && SDL_QueryTexture(texture_.get(), nullptr, nullptr, &w, &h) == 0 && w == width && h == height;
}

bool FrameLayer::BeginCapture(int width, int height, SDL_Surface* softwareTarget) {
    // Stays false until EndCapture, so a capture left unfinished is never restored.
    valid_ = false;
    if (!Fits(width, height, softwareTarget)) {
        // Dropping both keeps at most one of them set, which the texture_ test below relies on to
        // tell the two modes apart.
        pixels_.reset();
        texture_.reset();
        if (softwareTarget) {
            pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, softwareTarget->w, softwareTarget->h, 32,
                                                         softwareTarget->format->format));
            target_ = softwareTarget;
        } else if (SDL_RenderTargetSupported(renderer_)) {
            texture_.reset(
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
            if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
        }
        if (!pixels_ && !texture_) return false;
    }
    if (texture_ && SDL_SetRenderTarget(renderer_, texture_.get()) != 0) return false;
    return true;
}

void FrameLayer::EndCapture(SDL_Surface* softwareTarget) {
    if (softwareTarget) {
        // SDL may still hold queued drawing; it must reach the surface before its rows are read.
        SDL_RenderFlush(renderer_);
        CopyRows(*softwareTarget, *pixels_);
    } else {
        // Back to the screen first, since the items so far exist only in the texture.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
    }
    valid_ = true;
}

bool FrameLayer::Restore(int width, int height, SDL_Surface* softwareTarget) {
    if (!valid_ || !Fits(width, height, softwareTarget)) {
        valid_ = false;
        return false;
    }
    if (softwareTarget) {
        // Drawing queued earlier would otherwise run later, over the restored rows.
        SDL_RenderFlush(renderer_);
        CopyRows(*pixels_, *softwareTarget);
    } else {
        SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
    }
    return true;
}

}  // namespace ryn
