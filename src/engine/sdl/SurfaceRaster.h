// Anti-aliased lines and discs blended straight into a 32-bit SDL surface. SDL's software renderer
// draws triangles through a temporary surface the size of their bounding box, which makes long
// diagonal lines cost a frame each; this visits only the pixels near the line.
#pragma once

#include <SDL.h>

#include "engine/Math.h"

namespace ryn {

// A line in surface pixels: a centre segment with a width and colour at each end (square ends).
struct PixelLine {
    Vec2 from, to;
    float fromWidth, toWidth;
    Color fromColor, toColor;
};

class SurfaceRaster final {
public:
    // `surface` must have 32 bits per pixel with 8-bit channels (it may lack alpha); else nothing draws.
    explicit SurfaceRaster(SDL_Surface* surface);

    bool Usable() const { return usable_; }
    void BlendLine(const PixelLine& line);
    void BlendDisc(Vec2 center, float diameter, Color color);

private:
    struct Ink {
        int r, g, b, a;  // 0..255
        Uint32 opaque;   // the packed pixel when fully covered and opaque
    };
    struct Span {
        int y, x0, x1;
    };
    // What every row of one line needs, worked out once.
    struct LineSetup {
        LineSetup(const PixelLine& line, Ink fromInk);
        const PixelLine& line;
        Ink ink;
        Vec2 dir, n;
        float len, invLen, reach;
        bool sameColor, sameWidth;
    };

    Ink MakeInk(Color c) const;
    // Inline: it runs for every touched pixel.
    void Blend(Uint32* pixel, const Ink& ink, float coverage) const {
        const int alpha = static_cast<int>(coverage * static_cast<float>(ink.a) * (256.0f / 255.0f) + 0.5f);
        if (alpha <= 0) return;
        if (alpha >= 256) {
            *pixel = ink.opaque;
            return;
        }
        const Uint32 d = *pixel;
        const auto mix = [&](Uint32 shift, int src) {
            const int dst = static_cast<int>((d >> shift) & 0xFF);
            return Uint32(dst + (((src - dst) * alpha) >> 8)) << shift;
        };
        Uint32 out = mix(rShift_, ink.r) | mix(gShift_, ink.g) | mix(bShift_, ink.b);
        if (hasAlpha_) out |= mix(aShift_, 255);
        *pixel = out;
    }
    Uint32* Row(int y) const;
    SDL_Rect Clip(float x0, float y0, float x1, float y1) const;
    void LineRow(const LineSetup& f, Span span);
    void FillRow(const LineSetup& f, Span span);

    SDL_Surface* surface_;
    const SDL_PixelFormat* format_;
    bool usable_;
    Uint32 rShift_ = 0, gShift_ = 0, bShift_ = 0, aShift_ = 0;
    bool hasAlpha_ = false;
};

}  // namespace ryn
