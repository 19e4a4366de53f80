// LinePainter: solid lines as a geometry strip with soft edges, dotted ones as rows of disc masks.
#include "engine/sdl/LinePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/TexturedQuad.h"

namespace ryn {

namespace {

// Lines thinner than a pixel are drawn one pixel wide and fainter instead of vanishing.
SDL_Color ThinLineTint(Color c, float widthPx) {
    c.a *= std::clamp(widthPx, 0.0f, 1.0f);
    return ToSdlColor(c);
}

}  // namespace

void LinePainter::Paint(const LineItem& line, const ScreenMapping& map, SurfaceRaster* raster) {
    const PixelLine px{map.ToPixels(line.from),  map.ToPixels(line.to), map.Length(line.fromWidth),
                       map.Length(line.toWidth), line.fromColor,        line.toColor};
    if ((px.to - px.from).Length() < 0.01f || std::max(px.fromWidth, px.toWidth) <= 0) return;
    if (line.fromColor.a <= 0 && line.toColor.a <= 0) return;
    if (raster && raster->Usable()) SDL_RenderFlush(renderer_);  // keep drawing order with queued items
    if (line.material == LineMaterial::Dotted)
        PaintDotted(px, raster);
    else if (raster && raster->Usable())
        raster->BlendLine(px);
    else
        PaintSolid(px);
}

// A solid core with a one-pixel fringe on each side whose alpha falls to zero outwards: the vertex
// colours are interpolated per pixel, which anti-aliases the long edges.
void LinePainter::PaintSolid(const PixelLine& px) {
    const Vec2 d = px.to - px.from;
    const float len = d.Length();
    const Vec2 n{-d.y / len, d.x / len};
    const float fromW = std::max(px.fromWidth, 1.0f), toW = std::max(px.toWidth, 1.0f);
    const SDL_Color from = ThinLineTint(px.fromColor, px.fromWidth), to = ThinLineTint(px.toColor, px.toWidth);
    SDL_Color fromClear = from, toClear = to;
    fromClear.a = toClear.a = 0;
    const auto v = [](Vec2 p, SDL_Color c) { return SDL_Vertex{{p.x, p.y}, c, {0, 0}}; };
    const SDL_Vertex strip[8] = {
        v(px.from + n * ((fromW + 1) / 2), fromClear), v(px.to + n * ((toW + 1) / 2), toClear),
        v(px.from + n * ((fromW - 1) / 2), from),      v(px.to + n * ((toW - 1) / 2), to),
        v(px.from - n * ((fromW - 1) / 2), from),      v(px.to - n * ((toW - 1) / 2), to),
        v(px.from - n * ((fromW + 1) / 2), fromClear), v(px.to - n * ((toW + 1) / 2), toClear)};
    const int indices[18] = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6};
    SDL_RenderGeometry(renderer_, nullptr, strip, 8, indices, 18);
}

void LinePainter::PaintDotted(const PixelLine& px, SurfaceRaster* raster) {
    const Vec2 d = px.to - px.from;
    const float len = d.Length();
    const float period = std::max(2.0f, kDotPeriodInWidths * (px.fromWidth + px.toWidth) / 2);
    const int dots = std::max(1, static_cast<int>(len / period));
    for (int i = 0; i < dots; ++i) {
        const float t = (i + 0.5f) / dots;
        const float width = px.fromWidth + (px.toWidth - px.fromWidth) * t;
        const Vec2 center = px.from + d * t;
        const Color color = Lerp(px.fromColor, px.toColor, t);
        if (raster && raster->Usable()) {
            raster->BlendDisc(center, width, color);
            continue;
        }
        const int diameter = std::max(1, static_cast<int>(std::lround(width)));
        const SDL_Color tint = ThinLineTint(color, width);
        SDL_Texture* texture = masks_.Get({MaskShape::Ellipse, diameter, diameter, 0, 0, 0}, tint);
        const float side = diameter + 2.0f * kMaskPadding;
        DrawTexturedQuad(renderer_, texture, {center, {side, side}, 0}, AlphaOnly(tint));
    }
}

}  // namespace ryn
