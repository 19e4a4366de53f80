// Draws frames with SDL's software renderer into an image in memory, with no display: for tests,
// CI, benchmarks and `ryn --screenshot`.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/Renderer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FramePainter.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlLibraries.h"

namespace ryn {

class AssetSource;
class Log;

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class OffscreenRenderer final : public Renderer {
public:
    // Fonts and sprites come from `assets`. `keepLayer` false paints every frame whole, for tests
    // that compare the two.
    OffscreenRenderer(int width, int height, const Log& log, const AssetSource& assets, bool keepLayer = true);

    void Present(const DrawList& frame) override;
    bool SaveFrame(const DrawList& frame, const std::filesystem::path& png) override;
    int PixelWidth() const override { return width_; }
    int PixelHeight() const override { return height_; }

    // Opens the fonts' faces now rather than at the first text (see FontLibrary::OpenFaces).
    void OpenFonts() { fonts_.OpenFaces(); }
    bool Ok() const { return renderer_ != nullptr; }
    // The last drawn frame; pixels outside the image read as transparent black.
    Rgba8 Pixel(int x, int y) const;
    const SDL_Surface* Image() const { return image_.get(); }
    // The pixel size a text of `frame` is drawn at, once fitted to its box.
    int DrawnPixelSize(const DrawList& frame, const TextItem& text) {
        return painter_ ? painter_->DrawnPixelSize(frame, text, width_, height_) : 0;
    }
    std::size_t CachedTexts() const { return painter_ ? painter_->CachedTexts() : 0; }
    std::uint64_t CachedMaskPixels() const { return painter_ ? painter_->CachedMaskPixels() : 0; }
    std::size_t ItemsFromLayer() const { return painter_ ? painter_->ItemsFromLayer() : 0; }
    // The rectangles the last frame repainted (the whole image when it was painted whole).
    std::vector<SDL_Rect> ChangedRects() const { return painter_ ? painter_->ChangedRects() : std::vector<SDL_Rect>{}; }

private:
    const Log& log_;
    int width_, height_;
    SdlLibraries libraries_;
    FontLibrary fonts_;
    SurfacePtr image_;
    RendererPtr renderer_;
    std::unique_ptr<FramePainter> painter_;
};

}  // namespace ryn
