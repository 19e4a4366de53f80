// Draws two-point lines, colour and width blending from one end to the other: solid ones with soft long
// edges, dotted ones as a row of round dots with gaps between them. On a surface the software renderer
// draws into, lines are rasterised straight into its pixels; otherwise they go through the renderer.
#pragma once

#include "engine/DrawList.h"
#include "engine/sdl/MaskTextures.h"
#include "engine/sdl/ScreenMapping.h"
#include "engine/sdl/SurfaceRaster.h"

namespace ryn {

class LinePainter final {
public:
    LinePainter(SDL_Renderer* renderer, MaskTextures& masks) : renderer_(renderer), masks_(masks) {}

    // `raster` is the renderer's own target surface, or null for a hardware renderer.
    void Paint(const LineItem& line, const ScreenMapping& map, SurfaceRaster* raster);

    // Dots are one line-width wide and start every two widths, so the gaps are as wide as the dots.
    static constexpr float kDotPeriodInWidths = 2.0f;

private:
    void PaintSolid(const PixelLine& line);
    void PaintDotted(const PixelLine& line, SurfaceRaster* raster);

    SDL_Renderer* renderer_;
    MaskTextures& masks_;
};

}  // namespace ryn
